// What text layout needs to know of fonts, whether they are outlines or a bitmap font.
#pragma once

#include "engine/geometry.h"
#include "engine/picture.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace quarvel {

/// Distances at a font size of 1.
struct LineMetrics {
    /// From the top of a line to its baseline.
    float ascent = 0;
    float height = 0;
};

/// Lengths are those at a font size of 1.
struct Glyph {
    /// Means something to the typesetter only.
    std::uint32_t id = 0;
    /// Where the glyph's character starts in the text, in bytes.
    std::size_t textOffset = 0;
    /// How far the pen moves on, kerning included.
    float advance = 0;
    Vec2 offset;
};

struct GlyphImage {
    /// Null for a blank.
    PicturePtr picture;
    Rect uv;
    /// In pixels from the pen's place on the baseline.
    Rect rect;
    /// An emoji brings its own colours; other glyphs are white, to be tinted.
    bool isColored = false;
};

/// Fonts go by name, such as "Nunito-ExtraBold".
class Typesetter {
public:
    virtual ~Typesetter() = default;

    virtual LineMetrics lineMetrics(std::string_view font) = 0;
    /// The glyphs of UTF-8 text without line breaks, from fallback fonts where `font` lacks them.
    virtual std::vector<Glyph> shape(std::string_view text, std::string_view font) = 0;
    virtual GlyphImage image(std::uint32_t glyph, float pixelSize) = 0;
};

} // namespace quarvel
