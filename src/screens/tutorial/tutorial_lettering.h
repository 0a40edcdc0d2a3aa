// The styles that the tutorial's steps and its last tip share.
#pragma once

#include "app/widgets/shadow_text.h"
#include "engine/screen_metrics.h"

namespace quarvel::tutorialLettering {

inline float wrapWidth(const ScreenMetrics& screen) {
    return 0.85f * screen.safe.width();
}

inline TextStyle title(const ScreenMetrics& screen) {
    return shadowText(screen.pick(24, 16), {.ink = ink::darkest, .wrapWidth = wrapWidth(screen)});
}

inline TextStyle body(const ScreenMetrics& screen) {
    return shadowText(screen.pick(22, 15), {.wrapWidth = wrapWidth(screen)});
}

/// Between a title and its body.
inline float gap(const ScreenMetrics& screen) {
    return screen.pick(20, 10);
}

} // namespace quarvel::tutorialLettering
