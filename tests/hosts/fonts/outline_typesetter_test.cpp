/*
 * Checks the typesetter for outline fonts, both by itself and against a bitmap font. Text is
 * shaped into glyph ids, the ids become images on atlas pages, and the tests compare widths,
 * positions and the alpha found on those pages. The fixture makes a fresh typesetter for each
 * test, so a test may change the language or put another typesetter in its place without affecting
 * the next one. The bitmap font is read by a path relative to the working directory, so the tests
 * must be started where that folder is.
 */
#include "engine/bitmap_typesetter.h"
#include "engine/text_layout.h"
#include "hosts/fonts/outline_typesetter.h"

#include <fstream>
#include <gmock/gmock.h>
#include <set>

namespace quarvel {
namespace {

constexpr std::string_view nunito = "Nunito-ExtraBold";

/// The alpha of the pixels that an image shows.
std::vector<int> coverageOf(const GlyphImage& image) {
    const Bitmap& page = image.picture->bitmap;
    // Both axes are scaled by the page's width, so this relies on square pages. Rounding keeps a
    // fraction that is slightly off, such as 0.2499999 of 1024, from landing one pixel short of
    // 256.
    const auto pixel = [&](float fraction) { return std::lround(fraction * static_cast<float>(page.width)); };
    std::vector<int> coverage;
    // Right and bottom are exclusive. A pixel takes four bytes with alpha last, so x 2, y 1 on a
    // page 10 wide is read at (10 + 2) * 4 + 3 = 51.
    for (long y = pixel(image.uv.top); y < pixel(image.uv.bottom); ++y) {
        for (long x = pixel(image.uv.left); x < pixel(image.uv.right); ++x)
            coverage.push_back(page.pixels[(y * page.width + x) * 4 + 3]);
    }
    return coverage;
}

class OutlineTypesetterTest : public testing::Test {
protected:
    float width(std::string_view text, std::string_view font = nunito) {
        return layOutText(text, {.font = font, .size = 100}, *typesetter).widestLine;
    }

    // Only the first glyph is drawn; `at` throws when shaping gave none, which fails the test.
    GlyphImage imageOf(std::string_view character, float pixelSize = 40) {
        return typesetter->image(typesetter->shape(character, nunito).at(0).id, pixelSize, 0);
    }

    std::unique_ptr<Typesetter> typesetter = *makeOutlineTypesetter(FONTS_FOLDER);
};

TEST_F(OutlineTypesetterTest, KnowsItsFontsByNameAndKerns) {
    std::set<float> widths;
    for (const char* font : {"Nunito-ExtraBold", "Nunito-Black", "FredokaOne-Regular", "Roboto-Medium"})
        widths.insert(width("Quarvel", font));
    // A font that was not found and fell back to another would repeat that one's width and shrink
    // the set.
    EXPECT_EQ(widths.size(), 4U);
    EXPECT_EQ(width("Quarvel", ""), width("Quarvel"));
    // Kerning has to take away more than 2 at size 100, so rounding alone cannot pass for it.
    EXPECT_LT(width("AV"), width("A") + width("V") - 2);
    EXPECT_EQ(width("Жук", "FredokaOne-Regular"), width("Жук")) << "Nunito stands in for missing letters";
}

TEST_F(OutlineTypesetterTest, EveryScriptIsDrawnAtTheMiddleOfItsLine) {
    constexpr float size = 100;
    // A private-use code point, which stands for no character, so its image is the box to tell
    // real glyphs from.
    const std::vector<int> missingGlyph = coverageOf(imageOf("\U0010FFFD", size));
    for (const char* font : {"Nunito-ExtraBold", "FredokaOne-Regular", "Roboto-Medium"}) {
        for (const std::string_view character : {"H", "8", "Ж", "中", "あ", "한", "✓", "✔️", "🤩"}) {
            SCOPED_TRACE(std::string(font) + ' ' + std::string(character));
            const TextLayout layout = layOutText(character, {.font = font, .size = size}, *typesetter);
            const GlyphImage image = typesetter->image(layout.glyphs.at(0).id, size, 0);
            ASSERT_TRUE(image.picture);
            EXPECT_NE(coverageOf(image), missingGlyph);
            EXPECT_EQ(image.isColored, character == "✔️" || character == "🤩");
            EXPECT_NEAR(layout.glyphs[0].pen.y + image.rect.center().y, layout.size.height / 2, 2.5f);
        }
    }
}

TEST_F(OutlineTypesetterTest, TheBitmapFontAgreesWithIt) {
    std::ifstream file("bitmapFont/Nunito.fnt");
    auto bitmapFont =
        BitmapTypesetter::parse(std::string(std::istreambuf_iterator<char>(file), {}), "Nunito.fnt");
    ASSERT_TRUE(bitmapFont) << bitmapFont.error();
    // A ratio is compared, so the tolerance of 1 % fits short and long texts alike.
    for (const char* text : {"AVATAR, Tokyo 2048!", "Größe ändern", "Новая игра", "İptal değil"})
        EXPECT_NEAR(layOutText(text, {.size = 100}, *bitmapFont).widestLine / width(text), 1, 0.01f) << text;

    const GlyphImage capital = bitmapFont->image(bitmapFont->shape("H", nunito).at(0).id, 100, 0);
    EXPECT_LT(distance(capital.rect.center(), imageOf("H", 100).rect.center()), 1.5f);
}

TEST_F(OutlineTypesetterTest, SharedIdeographsFollowTheLanguage) {
    typesetter->setLanguage("ja");
    // One code point that Japanese and Chinese write differently. Were the first image handed out
    // again after the change of language, both coverages would be equal.
    const std::vector<int> japanese = coverageOf(imageOf("直"));
    typesetter->setLanguage("zh");
    EXPECT_NE(coverageOf(imageOf("直")), japanese);
}

TEST_F(OutlineTypesetterTest, AtlasLetsGoOfUnusedPagesAndKeepsHeldImagesIntact) {
    const GlyphImage held = imageOf("Q");
    const std::vector<int> coverage = coverageOf(held);
    const int revision = held.picture->revision;
    EXPECT_EQ(imageOf("Q").uv, held.uv);
    EXPECT_EQ(held.picture->revision, revision) << "a known glyph needs no upload";
    imageOf("R");
    // The new glyph went onto the page that already holds the Q, which therefore counts one change
    // more.
    EXPECT_GT(held.picture->revision, revision);

    std::vector<std::weak_ptr<const Picture>> pages;
    // 156 sizes, each with its own large image, fill page after page. Weak pointers watch the
    // pages without keeping them alive, as `held` does with its own.
    for (float size = 100; size < 256; ++size)
        pages.push_back(imageOf("W", size).picture);

    EXPECT_TRUE(pages[50].expired());
    EXPECT_FALSE(pages.back().expired());
    EXPECT_EQ(coverageOf(held), coverage);
    EXPECT_EQ(coverageOf(imageOf("Q")), coverage);
}

TEST_F(OutlineTypesetterTest, OnlyTheFontsThatComeWithTheGameAreRequired) {
    EXPECT_THAT(makeOutlineTypesetter("nowhere").error(), testing::HasSubstr("nowhere/Nunito-ExtraBold.ttf"));

    typesetter = *makeOutlineTypesetter(FONTS_FOLDER, {"nowhere"});
    EXPECT_EQ(width("Help", "Roboto-Medium"), width("Help"));
    // The stray byte is no valid UTF-8, yet it takes a glyph of its own beside the three
    // characters.
    EXPECT_EQ(typesetter->shape("a中🤩\xFF", nunito).size(), 4U);
    EXPECT_EQ(imageOf("中").uv, imageOf("🤩").uv) << "both are the box for a missing glyph";
}

} // namespace
} // namespace quarvel
