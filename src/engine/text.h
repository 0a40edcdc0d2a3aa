// Text on the stage.
#pragma once

#include "engine/display_object.h"
#include "engine/text_layout.h"
#include "engine/text_raster.h"

#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace quarvel {

struct TextRoom {
    float width = std::numeric_limits<float>::infinity();
    float height = std::numeric_limits<float>::infinity();
    /// By how much the font shrinks at a time.
    float step = 2;
};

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
    /// Makes the font smaller, to half at most, until the text fits and no word is broken. It holds for
    /// later texts too, each of which starts again from the size that was set.
    void shrinkToFit(const TextRoom& room);

protected:
    void draw(Painter& painter) const override;

private:
    void layOut();
    bool fits() const;

    std::string text_;
    /// Its size is the fitted one.
    TextStyle style_;
    float fullSize_;
    std::optional<TextRoom> room_;
    TextLayout layout_;
    /// A cache that follows how the text is shown.
    mutable TextRaster raster_;
};

} // namespace quarvel
