// Text on the stage.
#pragma once

#include "engine/display_object.h"

#include <string>
#include <string_view>

namespace quarvel {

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

protected:
    void draw(Painter& painter) const override;

private:
    std::string text_;
    TextStyle style_;
};

} // namespace quarvel
