// The look and feel that the level tools share.
#pragma once

#include "app/widgets/touch_button.h"
#include "engine/shapes.h"

namespace quarvel {

/// Acts at the release, without sound or light, and then stays inactive for `rest`.
inline ButtonOptions toolButton(Duration rest = 0ms) {
    return {.pressSound = std::nullopt, .exposure = 0, .delay = 0ms, .rest = rest};
}

/// The black square that stands on what is chosen.
inline Rectangle& addSelectionFrame(Group& parent, Size size) {
    Rectangle& frame = parent.add<Rectangle>(size, colors::transparent);
    frame.setStroke(colors::black, 4);
    return frame;
}

} // namespace quarvel
