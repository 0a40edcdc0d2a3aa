// A font file at one size: its glyph pictures and its kerning.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace quarvel::fontBaker {

/// All lengths are pixels.
struct Glyph {
    char32_t character = 0;
    int width = 0, height = 0;
    int left = 0, top = 0; ///< The picture's corner, right of the pen and above the baseline.
    int advance = 0;
    std::vector<std::uint8_t> coverage; ///< Row by row, from the top.
    int x = 0, y = 0;                   ///< Its place on the page, once packed.
};

class Typeface {
public:
    /// `size` is the em in pixels. Throws std::runtime_error if the file is no font.
    Typeface(const std::string& file, int size);

    int size() const { return size_; }
    int ascent() const;
    int lineHeight() const;

    /// Throws std::runtime_error if the font lacks the character.
    Glyph render(char32_t character) const;

    /// What to add to the advance of `first` when `second` follows it.
    int kerning(char32_t first, char32_t second) const;

private:
    int toPixels(int fontUnits) const;

    int size_;
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library_{nullptr, FT_Done_FreeType};
    std::unique_ptr<FT_FaceRec_, decltype(&FT_Done_Face)> face_{nullptr, FT_Done_Face};
    /// FreeType reads only the old kerning table, which the font does not have; HarfBuzz reads GPOS.
    std::unique_ptr<hb_font_t, decltype(&hb_font_destroy)> shaper_{nullptr, hb_font_destroy};
};

} // namespace quarvel::fontBaker
