/*
 * Arranges glyph bitmaps in rows on one page of fixed size and writes that page as a PNG, for
 * which pack() must have set each glyph's place before savePage() copies its pixels there.
 */
#include "page.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <algorithm>
#include <stdexcept>

namespace quarvel::fontBaker {

void pack(std::vector<Glyph>& glyphs) {
    // Sorting pointers leaves the caller's glyphs in their own order. The stable sort keeps equal
    // heights in that order too, so the layout is repeatable.
    std::vector<Glyph*> tallestFirst;
    tallestFirst.reserve(glyphs.size());
    for (Glyph& glyph : glyphs)
        tallestFirst.push_back(&glyph);
    std::stable_sort(tallestFirst.begin(), tallestFirst.end(),
                     [](const Glyph* a, const Glyph* b) { return a->height > b->height; });

    int x = glyphGap;
    int rowTop = glyphGap;
    int nextRowTop = glyphGap;
    for (Glyph* glyph : tallestFirst) {
        // The gap on the right counts as well: a glyph 60 wide still fits at x = 1976, as 1976 +
        // 60 + 12 is exactly 2048.
        if (x + glyph->width + glyphGap > pageWidth) {
            x = glyphGap;
            rowTop = nextRowTop;
        }
        glyph->x = x;
        glyph->y = rowTop;
        x += glyph->width + glyphGap;
        nextRowTop = std::max(nextRowTop, rowTop + glyph->height + glyphGap);
    }
    if (nextRowTop > pageHeight)
        throw std::runtime_error("The glyphs do not fit on one page");
}

void savePage(const std::vector<Glyph>& glyphs, const std::filesystem::path& file) {
    // Clear pixels are white too, so that filtering gives the glyphs no dark rim.
    struct Pixel {
        // Two bytes, so sizeof(Pixel) also serves as the PNG writer's channel count: grey and
        // alpha.
        std::uint8_t grey = 255, alpha = 0;
    };
    std::vector<Pixel> pixels(pageWidth * pageHeight);
    for (const Glyph& glyph : glyphs) {
        for (int y = 0; y < glyph.height; ++y) {
            for (int x = 0; x < glyph.width; ++x)
                pixels[(glyph.y + y) * pageWidth + glyph.x + x].alpha = glyph.coverage[y * glyph.width + x];
        }
    }
    if (stbi_write_png(file.c_str(), pageWidth, pageHeight, sizeof(Pixel), pixels.data(), 0) == 0)
        throw std::runtime_error("Cannot write " + file.string());
}

} // namespace quarvel::fontBaker
