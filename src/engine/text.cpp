/*
 * Keeps the layout in step with the words, style and room of a text: the constructor and the
 * setters here end in layOut(), which also sets the object's size, and draw() only shows the
 * result.
 */
#include "engine/text.h"

#include "engine/painter.h"
#include "engine/stage.h"

namespace quarvel {

Text::Text(Stage& stage, std::string_view text, const TextStyle& style)
    : DisplayObject(stage), text_(text), style_(style), fullSize_(style.size), raster_(stage.typesetter()) {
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
    fullSize_ = style.size;
    layOut();
}

void Text::setFontSize(float size) {
    // Compared with the size that was set, since style_.size may be a shrunken one.
    if (size == fullSize_)
        return;
    fullSize_ = size;
    layOut();
}

void Text::shrinkToFit(const TextRoom& room) {
    room_ = room;
    layOut();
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

// Reads room_ unchecked, so layOut() tests for a room first.
bool Text::fits() const {
    return layout_.widestLine <= room_->width && layout_.size.height <= room_->height &&
           !layout_.hasBrokenWord;
}

// Shrinks in steps, since a wrapped text does not shrink in proportion.
void Text::layOut() {
    style_.size = fullSize_;
    layout_ = layOutText(text_, style_, stage().typesetter());
    // From 20 in steps of 3 it tries 17, 14 and 11, and stops there even if the text does not fit.
    // The step must be above 0, or the loop might not end.
    while (room_ && !fits() && style_.size - room_->step >= fullSize_ / 2) {
        style_.size -= room_->step;
        layout_ = layOutText(text_, style_, stage().typesetter());
    }
    raster_.discardGlyphs();
    setSize(layout_.size);
    invalidate();
}

} // namespace quarvel
