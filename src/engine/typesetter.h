// What text layout needs to know of fonts, whether they are outlines or a bitmap font.
#pragma once

#include "engine/geometry.h"
#include "engine/picture.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace quarvel {

/// Every font is set on the same lines, so a screen is laid out alike whichever font or typesetter draws
/// it. Distances are those at a font size of 1.
namespace lineMetrics {
inline constexpr float height = 1.364f;
/// How far the middle of a capital or a digit lies above the baseline.
inline constexpr float opticalMiddle = 0.3525f;
/// From the top of a line to its baseline. It centres capitals in the line, and so labels on buttons.
inline constexpr float ascent = height / 2 + opticalMiddle;
} // namespace lineMetrics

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
    /// In pixels from the left edge of the pen's pixel on the baseline.
    Rect rect;
    /// An emoji brings its own colours; other glyphs are white, to be tinted.
    bool isColored = false;
};

/// Fonts go by name, such as "Nunito-ExtraBold"; an unknown name gives the typesetter's default font.
class Typesetter {
public:
    virtual ~Typesetter() = default;

    /// Chinese, Japanese and Korean ("zh", "ja", "ko") share characters but draw them differently. Holds for
    /// the texts that are set from now on.
    virtual void setLanguage(std::string_view /*code*/) {}

    /// The glyphs of UTF-8 text without line breaks, from fallback fonts where `font` lacks them.
    virtual std::vector<Glyph> shape(std::string_view text, std::string_view font) = 0;
    /// The glyph at an em of `pixelSize`, with the pen `subpixel` (0 to 1) into its pixel.
    virtual GlyphImage image(std::uint32_t glyph, float pixelSize, float subpixel) = 0;
};

} // namespace quarvel
