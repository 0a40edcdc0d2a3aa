// One face of a font file: HarfBuzz shapes with it and FreeType draws it.
#pragma once

#include "hosts/fonts/glyph_atlas.h"

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_blob_t;
struct hb_font_t;

namespace quarvel {

class FontFace {
public:
    /// Maps the file into memory. `index` picks a face of a collection. Null when that is no font.
    static std::unique_ptr<FontFace> open(const std::filesystem::path& file, unsigned index = 0);

    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;
    ~FontFace();

    bool has(char32_t character) const;
    /// The glyphs of the bytes from `begin` to `end` of `text`; their ids are the face's own.
    std::vector<Glyph> shape(std::string_view text, std::size_t begin, std::size_t end) const;
    GlyphBitmap render(std::uint32_t glyph, float pixelSize, float subpixel);

private:
    FontFace() = default;

    GlyphBitmap renderOutline(std::uint32_t glyph, float pixelSize, float subpixel);
    GlyphBitmap renderColorBitmap(std::uint32_t glyph, float pixelSize);

    hb_blob_t* file_ = nullptr;
    hb_font_t* shaper_ = nullptr;
    FT_LibraryRec_* library_ = nullptr;
    FT_FaceRec_* face_ = nullptr;
};

} // namespace quarvel
