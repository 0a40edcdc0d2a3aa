// Where the 2048 grid lies, and the screen that everything else is placed around it in.
#pragma once

#include "engine/screen_metrics.h"

namespace quarvel {

struct Layout2048 {
    /// Of the whole scene: below 1 on a screen too low for the texts above and below the grid.
    float scale = 1;
    /// In the scene's own coordinates, like the rectangles.
    ScreenMetrics screen;
    /// The grid with its margin; it is not drawn.
    Rect boardFrame;
    Rect backButton;
    Rect soundButton;
    Rect scoreBox;
    Rect bestBox;

    static Layout2048 on(const ScreenMetrics& realScreen);
};

} // namespace quarvel
