// Bakes a font file into a bitmap font in AngelCode's text format: font_baker FONT.ttf OUTPUT.fnt
#include "page.h"
#include "typeface.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace quarvel::fontBaker {
namespace {

/// The em in pixels: large enough that texts are scaled down, not up, on a 1920x1080 screen.
constexpr int fontSize = 96;

/// Printable ASCII and the alphabets and punctuation of the web builds' languages.
std::u32string characters() {
    // Nothing removes duplicates, so this list must stay clear of the two ranges added below. Ё
    // and ё belong here because they lie outside the range from А to я.
    std::u32string all = U"\u00a0¡¿«»“”„‘’–—…ªº"
                         U"ÀÁÂÃÄÇÈÉÊËÌÍÎÏÑÒÓÔÕÖÙÚÛÜŒĞİŞ"
                         U"àáâãäçèéêëìíîïñòóôõöùúûüœğışßЁё";
    for (char32_t character = U' '; character <= U'~'; ++character)
        all += character;
    for (char32_t character = U'А'; character <= U'я'; ++character)
        all += character;
    std::sort(all.begin(), all.end());
    return all;
}

/// Leaves out pairs that running text never has, which would make the file several times larger.
bool canBeNeighbours(char32_t first, char32_t second) {
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    const hb_script_t firstScript = hb_unicode_script(unicode, first);
    const hb_script_t secondScript = hb_unicode_script(unicode, second);
    // Spaces, digits and most punctuation are of the common script and can stand beside any
    // letter. Two different alphabets cannot: Latin a beside Cyrillic я is left out.
    if (firstScript != secondScript)
        return firstScript == HB_SCRIPT_COMMON || secondScript == HB_SCRIPT_COMMON;
    // Within one script only a small letter before a capital is left out: "Va" is kept, "aV" is
    // not.
    return hb_unicode_general_category(unicode, first) != HB_UNICODE_GENERAL_CATEGORY_LOWERCASE_LETTER ||
           hb_unicode_general_category(unicode, second) != HB_UNICODE_GENERAL_CATEGORY_UPPERCASE_LETTER;
}

// The page is named without its folder, since it is saved beside the font file. The base is the
// ascent, the same line from which charLines() measures its offsets.
std::string header(const Typeface& typeface, const std::filesystem::path& page) {
    return fmt::format(
        "info face=\"{0}\" size={1} bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 "
        "aa=1 padding=0,0,0,0 spacing={2},{2}\n"
        "common lineHeight={3} base={4} scaleW={5} scaleH={6} pages=1 packed=0\n"
        "page id=0 file=\"{7}\"\n",
        page.stem().string(), typeface.size(), glyphGap, typeface.lineHeight(), typeface.ascent(), pageWidth,
        pageHeight, page.filename().string());
}

// The format counts yoffset downwards from the top of the line, while a glyph's top counts upwards
// from the baseline. With an ascent of 90 and a top of 70 the offset is 20. The glyphs must have
// been packed, or x and y mean nothing.
std::string charLines(const Typeface& typeface, const std::vector<Glyph>& glyphs) {
    std::string lines = fmt::format("chars count={}\n", glyphs.size());
    for (const Glyph& glyph : glyphs) {
        lines += fmt::format(
            "char id={} x={} y={} width={} height={} xoffset={} yoffset={} xadvance={} page=0 chnl=15\n",
            std::uint32_t{glyph.character}, glyph.x, glyph.y, glyph.width, glyph.height, glyph.left,
            typeface.ascent() - glyph.top, glyph.advance);
    }
    return lines;
}

// Order matters in a pair, so both AV and VA are tried. The lines are built before the heading
// because it states their number, which is the number of line breaks: every entry must end in
// exactly one.
std::string kerningLines(const Typeface& typeface, const std::u32string& all) {
    std::string lines;
    for (const std::uint32_t first : all) {
        for (const std::uint32_t second : all) {
            // A pair missing from the file means no adjustment, so zeros are left out.
            const int amount = canBeNeighbours(first, second) ? typeface.kerning(first, second) : 0;
            if (amount != 0)
                lines += fmt::format("kerning first={} second={} amount={}\n", first, second, amount);
        }
    }
    return fmt::format("kernings count={}\n{}", std::count(lines.begin(), lines.end(), '\n'), lines);
}

// pack() has to come before savePage() and charLines(), which both read the places it assigns.
void bake(const std::string& source, const std::filesystem::path& output) {
    const Typeface typeface(source, fontSize);
    const std::u32string all = characters();
    std::vector<Glyph> glyphs;
    for (const char32_t character : all)
        glyphs.push_back(typeface.render(character));
    pack(glyphs);

    const auto page = std::filesystem::path(output).replace_extension(".png");
    savePage(glyphs, page);
    std::ofstream file(output);
    // The flush pushes buffered text out while the result can still be tested. Left to the
    // destructor, a late failure such as a full disk would go unnoticed.
    if (!(file << header(typeface, page) << charLines(typeface, glyphs) << kerningLines(typeface, all))
             .flush())
        throw std::runtime_error("Cannot write " + output.string());
}

} // namespace
} // namespace quarvel::fontBaker

// Exits with 2 for a wrong call and 1 for a failed bake; reaching the end of main gives 0.
int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "Usage: font_baker FONT.ttf OUTPUT.fnt\n");
        return 2;
    }
    try {
        quarvel::fontBaker::bake(argv[1], argv[2]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
