/*
 * Fits a part of the stage into a surface and converts points both ways by exchanging the two
 * rectangles.
 */
#include "render/viewport.h"

namespace quarvel {
namespace {

/// The point that lies in `to` as `point` lies in `from`.
Vec2 mapped(Vec2 point, const Rect& from, const Rect& to) {
    return {to.left + (point.x - from.left) * to.width() / from.width(),
            to.top + (point.y - from.top) * to.height() / from.height()};
}

} // namespace

Viewport Viewport::fit(const Rect& view, PixelSize surface) {
    const Size room = surface.toSize();
    // The tighter side decides: a view of 400 by 300 on 1000 by 600 gets scale 2, size 800 by 600
    // and corner (100, 0).
    const float scale = std::min(room.width / view.width(), room.height / view.height());
    // At least one pixel, so toStage() never divides by an empty area.
    const Size size{std::max(std::round(view.width() * scale), 1.0f),
                    std::max(std::round(view.height() * scale), 1.0f)};
    const Vec2 corner{std::floor((room.width - size.width) / 2), std::floor((room.height - size.height) / 2)};
    return {surface, Rect::fromCorner(corner, size), view};
}

Vec2 Viewport::toPixels(Vec2 onStage) const {
    return mapped(onStage, view, area);
}

Vec2 Viewport::toStage(Vec2 pixels) const {
    return mapped(pixels, area, view);
}

} // namespace quarvel
