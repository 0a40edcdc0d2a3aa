// Where the game's picture lies in a window of any shape.
#pragma once

#include "engine/geometry.h"

namespace quarvel {

struct PixelSize {
    int width = 0;
    int height = 0;

    Size toSize() const { return {static_cast<float>(width), static_cast<float>(height)}; }

    friend constexpr bool operator==(PixelSize, PixelSize) = default;
};

struct Viewport {
    /// The whole surface that is drawn on.
    PixelSize surface;
    /// The picture, in whole pixels from the surface's top left. The rest is black.
    Rect area;
    /// The part of the stage that the picture shows.
    Rect view;

    /// The largest centred picture that keeps the shape of `view`.
    static Viewport fit(const Rect& view, PixelSize surface);

    float pixelsPerUnit() const { return area.width() / view.width(); }

    Vec2 toPixels(Vec2 onStage) const;
    Vec2 toStage(Vec2 pixels) const;
};

} // namespace quarvel
