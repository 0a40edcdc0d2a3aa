/*
 * Checks text from layout to drawing: where lines break and start, how a Text shrinks into its
 * room, when glyphs are rasterised and put on whole pixels, and how a font file becomes glyphs.
 * The layout tests call layOutText with a BlockTypesetter, so expected widths are counts of
 * characters. The drawing tests advance a Stage frame by frame and read its vertices back. The
 * last tests parse one font file, whole or with one fragment replaced.
 */
#include "engine/bitmap_typesetter.h"
#include "engine/stage_fixture.h"
#include "engine/text.h"

#include <set>

namespace quarvel {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Field;
using testing::FloatEq;
using testing::HasSubstr;

/// At this size a character of the BlockTypesetter is one unit wide.
constexpr float unitSize = 2;

TEST(TextLayoutTest, LinesBreakWhereTheScriptAllows) {
    struct Case {
        std::string text;
        float columns;
        std::vector<std::string> lines;
        bool breaksWord = false;
    };
    // A wrap width of 0 leaves only the newlines to break lines. "oh oui" would fit in 7, but the
    // no-break space ties "!" to it and makes 8, so "oui" moves down. A small kana may not begin a
    // line, so "もうちょっと" splits after two characters, not four. The last text stops in the middle
    // of a character, whose two bytes must stay together.
    const Case cases[] = {
        {"", 5, {""}},
        {"one two\n\nthree \n", 0, {"one two", "", "three ", ""}},
        {"one two three", 7, {"one two", "three"}},
        {"one   two   ", 4, {"one", "two"}},
        {"well-known 10-20", 7, {"well-", "known", "10-20"}},
        {"oh oui\u00A0!", 7, {"oh", "oui\u00A0!"}},
        {"a Zahlenpaare b", 6, {"a", "Zahlen", "paare", "b"}, true},
        {"ab", 0.5f, {"a", "b"}, true},
        {"找到相同的数字", 3, {"找到相", "同的数", "字"}},
        {"找到相。同的", 3, {"找到", "相。同", "的"}},
        {"得到100分", 4, {"得到", "100分"}},
        {"もうちょっと", 4, {"もう", "ちょっと"}},
        {"この「ヒント」", 3, {"この", "「ヒン", "ト」"}},
        {"같은 숫자를 찾기", 5, {"같은", "숫자를", "찾기"}},
        {"a \xE3\x81", 1, {"a", "\xE3\x81"}},
    };
    BlockTypesetter typesetter;
    for (const Case& test : cases) {
        const TextLayout layout =
            layOutText(test.text, {.size = unitSize, .wrapWidth = test.columns}, typesetter);
        std::vector<std::string> lines;
        for (const TextLayout::Line& line : layout.lines)
            lines.push_back(test.text.substr(line.textBegin, line.textEnd - line.textBegin));
        EXPECT_EQ(lines, test.lines);
        EXPECT_EQ(layout.hasBrokenWord, test.breaksWord) << test.text;
    }
}

TEST(TextLayoutTest, LinesAreAlignedInTheWidestOrInTheWrapWidth) {
    BlockTypesetter typesetter;
    const auto lineStarts = [&](Align align, float wrapWidth) {
        const TextLayout layout =
            layOutText("a\nbcd", {.size = unitSize, .align = align, .wrapWidth = wrapWidth}, typesetter);
        // The newline yields no glyph, so glyphs[1] is "b". Centred in 9 units, "a" starts at (9 -
        // 1) / 2 = 4 and "bcd" at (9 - 3) / 2 = 3.
        return std::vector{layout.glyphs[0].pen.x, layout.glyphs[1].pen.x, layout.size.width};
    };
    EXPECT_THAT(lineStarts(Align::left, 0), ElementsAre(0, 0, 3));
    EXPECT_THAT(lineStarts(Align::center, 0), ElementsAre(1, 0, 3));
    EXPECT_THAT(lineStarts(Align::center, 9), ElementsAre(4, 3, 9));
    EXPECT_THAT(lineStarts(Align::right, 9), ElementsAre(8, 6, 9));
}

using TextTest = StageFixture;

TEST_F(TextTest, ShrinksUntilItFitsButNotBeyondHalf) {
    const auto fittedSize = [&](std::string_view words, float wrapWidth, Size room) {
        // These 99 characters are 990 units wide and shrink the text to its limit, so setText must
        // start again from 20; otherwise the first case would give 10.
        Text& text = root.add<Text>(std::string(99, 'x'), TextStyle{.size = 20, .wrapWidth = wrapWidth});
        text.shrinkToFit({room.width, room.height, 0.5f});
        text.setText(words);
        return text.style().size;
    };
    // At size 20 a character takes 10 units and ten take 100, so a room of 80 gives 16. A room of
    // 10 would give 2, but the limit is 0.5 * 20.
    EXPECT_EQ(fittedSize("0123456789", 0, {100, 100}), 20);
    EXPECT_EQ(fittedSize("0123456789", 0, {80, 100}), 16);
    EXPECT_EQ(fittedSize("0123456789", 0, {10, 100}), 10);
    EXPECT_EQ(fittedSize("0123456789", 70, {70, 100}), 14) << "rather than break the word";
    EXPECT_EQ(fittedSize("01234 6789", 90, {90, 30}), 18) << "onto one line";
}

/// Draws every glyph as a square of whole pixels, and notes what it is asked for.
class CountingTypesetter : public BlockTypesetter {
public:
    GlyphImage image(std::uint32_t /*glyph*/, float pixelSize, float /*subpixel*/) override {
        ++requests;
        sizes.insert(pixelSize);
        return {.picture = page, .rect = {0, -4, 4, 0}};
    }

    PicturePtr page = std::make_shared<Picture>("page.png");
    int requests = 0;
    std::set<float> sizes;
};

class TextDrawingTest : public testing::Test, private FrameGrabber {
protected:
    static constexpr float pixelsPerUnit = 1.5f;

    // 100.1 units are 150.15 pixels, so the corner is on the grid only if drawing moves it there.
    TextDrawingTest() { text.setPosition({100.1f, 100.1f}); }

    /// The first glyph's corner in the next frame, in pixels.
    Vec2 nextFrame() {
        stage.advance(16ms);
        return stage.frame().vertices.at(0).position * pixelsPerUnit;
    }

    /// Draws for as long as a host would.
    Vec2 comeToRest() {
        Vec2 corner = nextFrame();
        // The limit makes a text that never settles fail the check below instead of hanging the
        // test.
        for (int frames = 0; stage.needsFrame() && frames < 100; ++frames)
            corner = nextFrame();
        EXPECT_FALSE(stage.needsFrame());
        return corner;
    }

    static bool isOnPixelGrid(Vec2 p) { return distance(p, {std::round(p.x), std::round(p.y)}) < 0.001f; }

    CountingTypesetter typesetter;
    Stage stage{ScreenMetrics::fill({400, 400}, {600, 600}), pixelsPerUnit, typesetter, *this};
    Text& text = stage.root().add<Text>("ab", TextStyle{.size = 20});

private:
    Bitmap grab(const DrawList& /*list*/, int /*width*/, int /*height*/) override { return {}; }
};

TEST_F(TextDrawingTest, IsRasterisedOnceAtTheScreensResolution) {
    EXPECT_TRUE(isOnPixelGrid(nextFrame()));
    EXPECT_FALSE(stage.needsFrame());
    text.setColor(colors::black);
    text.setText("ab");
    nextFrame();
    // One request for each glyph of the first "ab"; a new colour and the same words must add none.
    EXPECT_EQ(typesetter.requests, 2);

    text.setText("cd");
    EXPECT_TRUE(stage.needsFrame()) << "though its size is the same";
    nextFrame();
    EXPECT_EQ(typesetter.requests, 4);

    stage.setPixelsPerUnit(2);
    nextFrame();
    EXPECT_THAT(typesetter.sizes, ElementsAre(30, 40));
}

TEST_F(TextDrawingTest, SlidesEvenlyAndComesToRestOnPixels) {
    Vec2 previous = nextFrame();
    for (int frame = 0; frame < 7; ++frame) {
        text.setY(text.y() + 0.2f);
        const Vec2 corner = nextFrame();
        // Each step is 0.3 pixels, where rounding every frame would give steps of 0 or 1. The
        // first step starts from a corner on the grid, so setting off must not make the text jump
        // either.
        EXPECT_LT(distance(corner - previous, {0, 0.2f * pixelsPerUnit}), 0.001f);
        previous = corner;
    }
    EXPECT_TRUE(isOnPixelGrid(comeToRest()));
    EXPECT_EQ(typesetter.requests, 2);
}

TEST_F(TextDrawingTest, StopsAskingForFramesWhenTimeStandsStill) {
    nextFrame();
    text.setY(120);
    nextFrame();
    ASSERT_TRUE(stage.needsFrame());
    // Draws again without advancing the stage: with no time passing, the text must give up asking
    // to settle.
    stage.frame();
    EXPECT_FALSE(stage.needsFrame());
}

TEST_F(TextDrawingTest, ScalingTakesFewSizesAndEndsOnTheExactOne) {
    text.setScale(0.01f);
    text.animate().to({.scale = 1.1f}, 960ms, ease::outBack);
    for (int frame = 0; frame < 60; ++frame)
        nextFrame();
    EXPECT_LE(typesetter.sizes.size(), 5U);
    EXPECT_TRUE(isOnPixelGrid(comeToRest()));
    // The 60 frames of 16 ms make up the 960 ms. The exact size at the end is 20 * 1.1 * 1.5 = 33
    // pixels.
    EXPECT_TRUE(typesetter.sizes.contains(33));
}

// The quoted face contains "size=3", which must not be taken for the size, and line ends and runs
// of spaces vary on purpose of the parser's tolerance.
constexpr std::string_view fontFile =
    "info face=\"A size=3\" size=-10 spacing=3,3\r\n"
    "common lineHeight=14 base=10 scaleW=100 scaleH=50\r\n"
    "page id=0 file=\"a font.png\"\r\n"
    "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=3 page=0\n"
    "char id=65   x=10 y=5 width=8 height=10 xoffset=-1 yoffset=2 xadvance=7 page=0\n"
    "char id=1046 x=0 y=0 width=9 height=9 xoffset=0 yoffset=0 xadvance=9 page=0\n"
    "kerning first=65 second=1046 amount=-2";

TEST(BitmapTypesetterTest, SetsTextFromTheFile) {
    auto font = BitmapTypesetter::parse(fontFile, "bitmapFont/a.fnt");
    ASSERT_TRUE(font) << font.error();

    const std::vector<Glyph> glyphs = font->shape("AЖ🤩\u00A0A", "any font");
    const auto glyph = [](std::size_t offset, float advance) {
        return AllOf(Field(&Glyph::textOffset, offset), Field(&Glyph::advance, FloatEq(advance)));
    };
    // Advances are in ems of 10: the first "A" has (7 - 2) / 10 because "Ж" follows. The emoji is
    // not in the file and gives no glyph, but its four bytes still count in the offsets. The
    // no-break space takes the advance of the space.
    ASSERT_THAT(glyphs, ElementsAre(glyph(0, 0.5f), glyph(1, 0.9f), glyph(7, 0.3f), glyph(9, 0.7f)));

    const GlyphImage image = font->image(glyphs[0].id, 20, 0.5f);
    EXPECT_EQ(image.picture->file, "bitmapFont/a font.png");
    // The spacing of 3 adds 1 on each side: the left edge is (10 - 1) / 100 and the bottom (15 +
    // 1) / 50. On screen all is doubled, 20 / 10, so the left edge is (-1 - 1) * 2 + 0.5 = -3.5
    // and the top (2 - 10 - 1) * 2 = -18.
    EXPECT_EQ(image.uv, (Rect{0.09f, 0.08f, 0.19f, 0.32f})) << "with a third of the spacing around it";
    EXPECT_EQ(image.rect, (Rect{-3.5f, -18, 16.5f, 6}));
    EXPECT_EQ(font->image(glyphs[2].id, 20, 0).picture, nullptr);
}

TEST(BitmapTypesetterTest, NamesTheFaultOfAMalformedFile) {
    struct Case {
        std::string_view sound, damaged, error;
    };
    const Case cases[] = {
        {"size=-10", "size=0", "line 1: bad or missing \"size\""},
        {"info", "", "line 4: bad or missing \"size\""},
        {"scaleW=100", "scaleW=0", "line 2: bad or missing \"scaleW\""},
        {"common", "", "line 4"},
        {"a font.png", "../a.png", "line 3: bad or missing \"file\""},
        {"xadvance=7 page=0", "xadvance=7 page=1", "line 5: bad or missing \"page\""},
        {"x=10", "x=95", "line 5: bad or missing \"width\""},
        {"amount=-2", "amount=99999999999", "line 7: bad or missing \"amount\""},
        {fontFile, "BMF\3=\"", "holds no characters"},
    };
    for (const Case& test : cases) {
        std::string contents(fontFile);
        // Only the first occurrence is replaced, and a fragment that does not occur in fontFile
        // makes replace throw.
        contents.replace(contents.find(test.sound), test.sound.size(), test.damaged);
        EXPECT_THAT(BitmapTypesetter::parse(contents, "a.fnt").error(), HasSubstr(std::string(test.error)));
    }
}

} // namespace
} // namespace quarvel
