// Breaking a text into lines and placing its glyphs.
#pragma once

#include "engine/color.h"
#include "engine/geometry.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace quarvel {

class Typesetter;

enum class Align { left, center, right };

struct TextStyle {
    /// The name must outlive the text.
    std::string_view font;
    /// The em, in content units.
    float size = 20;
    Color color;
    /// Of the lines among each other; where the whole block lies is a matter of the anchor.
    Align align = Align::center;
    /// Lines break to stay within this width, which is then the object's own. 0 breaks only at "\n".
    float wrapWidth = 0;
    /// Of a copy that lies behind the text, a little to the lower right.
    Color shadow = colors::transparent;
};

/// In content units from the top left of the block.
struct TextLayout {
    struct PlacedGlyph {
        std::uint32_t id = 0;
        /// On the baseline.
        Vec2 pen;
    };

    struct Line {
        /// Its bytes in the text, without the blanks that it was wrapped at.
        std::size_t textBegin = 0;
        std::size_t textEnd = 0;
        float width = 0;
    };

    std::vector<PlacedGlyph> glyphs;
    /// An empty text has one.
    std::vector<Line> lines;
    Size size;
    float widestLine = 0;
    /// Whether a word was wider than the wrap width and had to be cut.
    bool hasBrokenWord = false;
};

TextLayout layOutText(std::string_view text, const TextStyle& style, Typesetter& typesetter);

} // namespace quarvel
