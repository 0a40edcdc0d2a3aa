// Text on the stage.
#pragma once

#include "engine/display_object.h"
#include "engine/text_layout.h"
#include "engine/text_raster.h"

#include <limits>
#include <string>
#include <string_view>

namespace quarvel {

/// Its size follows from what it says.
class Text : public DisplayObject {
public:
    Text(Stage& stage, std::string_view text, const TextStyle& style);

    const std::string& text() const { return text_; }
    void setText(std::string_view text);

    const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& style);
    void setFontSize(float size);
    void setColor(Color color) { change(style_.color, color); }

    /// Tells the number of lines, the widest one, and whether a word had to be broken.
    const TextLayout& layout() const { return layout_; }
    /// Makes the font smaller, to half at most, until no line is wider than `width`, the block is no higher
    /// than `height` and no word is broken. A later setText() keeps the smaller font.
    void shrinkToFit(float width, float height = std::numeric_limits<float>::infinity());

protected:
    void draw(Painter& painter) const override;

private:
    void layOut();

    std::string text_;
    TextStyle style_;
    TextLayout layout_;
    /// A cache that follows how the text is shown.
    mutable TextRaster raster_;
};

} // namespace quarvel
