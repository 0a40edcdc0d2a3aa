// How the content area lies on the screen.
#pragma once

#include "engine/geometry.h"

namespace quarvel {

/// How far notches and system bars reach into the screen.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// In content units, and fixed for the run: a resized window scales the same picture.
struct ScreenMetrics {
    /// What the screen shows; its top left is the screen origin.
    Rect visible;
    Rect safe;
    Insets insets;

    /// Scales `content` evenly until it fills the screen, centred and cut at two edges.
    static ScreenMetrics fill(Size content, Size screenPixels, Insets insetPixels = {});

    Vec2 center() const { return visible.center(); }
    bool isLandscape() const { return visible.height() < visible.width(); }

    template <typename T>
    T pick(T portrait, T landscape) const {
        return isLandscape() ? landscape : portrait;
    }
    /// Lengths are floats, however they are written: `pick(70, 35)`.
    float pick(int portrait, int landscape) const {
        return static_cast<float>(pick<int>(portrait, landscape));
    }
};

} // namespace quarvel
