#include "engine/text.h"

#include "engine/painter.h"
#include "engine/stage.h"

namespace quarvel {

Text::Text(Stage& stage, std::string_view text, const TextStyle& style)
    : DisplayObject(stage), text_(text), style_(style), raster_(stage.typesetter()) {
    layOut();
}

void Text::setText(std::string_view text) {
    if (text == text_)
        return;
    text_ = text;
    layOut();
}

void Text::setStyle(const TextStyle& style) {
    style_ = style;
    layOut();
}

void Text::setFontSize(float size) {
    if (size == style_.size)
        return;
    style_.size = size;
    layOut();
}

// In steps, since a wrapped text does not shrink in proportion, and so that like labels share their sizes.
void Text::shrinkToFit(float width, float height) {
    constexpr float step = 0.5f;
    const float smallest = style_.size / 2;
    const auto fits = [&] {
        return layout_.widestLine <= width && layout_.size.height <= height && !layout_.hasBrokenWord;
    };
    while (!fits() && style_.size - step >= smallest)
        setFontSize(style_.size - step);
}

void Text::draw(Painter& painter) const {
    // Accents and tails may reach beyond the box.
    if (style_.size <= 0 || !painter.isInSight(localBounds().grown(style_.size / 2)))
        return;
    const Painter::Saved saved(painter);
    painter.state.transform = painter.state.transform * Transform{.origin = localBounds().topLeft()};
    raster_.draw(painter, layout_, style_, stage().timeline().now());
    if (raster_.isInMotion())
        invalidate();
}

void Text::layOut() {
    layout_ = layOutText(text_, style_, stage().typesetter());
    raster_.discardGlyphs();
    setSize(layout_.size);
    invalidate();
}

} // namespace quarvel
