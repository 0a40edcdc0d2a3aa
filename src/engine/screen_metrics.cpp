/*
 * Works out which part of the content a screen shows, and turns all pixel measures into content
 * units by one common scale.
 */
#include "engine/screen_metrics.h"

namespace quarvel {

ScreenMetrics ScreenMetrics::fill(Size content, Size screenPixels, Insets insetPixels) {
    // The larger ratio leaves no bare edge: content of 100 x 200 on 300 x 400 pixels scales by 3,
    // so 100 x 133.3 units are visible.
    const float scale = std::max(screenPixels.width / content.width, screenPixels.height / content.height);
    const Rect visible = Rect::around({content.width / 2, content.height / 2},
                                      {screenPixels.width / scale, screenPixels.height / scale});
    const Insets insets{insetPixels.left / scale, insetPixels.top / scale, insetPixels.right / scale,
                        insetPixels.bottom / scale};
    const Rect safe{visible.left + insets.left, visible.top + insets.top, visible.right - insets.right,
                    visible.bottom - insets.bottom};
    return {visible, safe, insets};
}

} // namespace quarvel
