// A popup that slides up from below the screen while the screen behind it dims.
#pragma once

#include "app/widgets/dim_layer.h"
#include "engine/group.h"

namespace quarvel {

/// Its children are placed in screen coordinates, where they stand while it is open. It starts closed.
class SlidingPopup : public Group {
public:
    /// `dimLayer` lies behind the popup and outlives it. `height` is that of the centred panel.
    SlidingPopup(Stage& stage, DimLayer& dimLayer, float height, Duration slideTime = 300ms);

    /// Shown, and standing still.
    bool isOpen() const { return isVisible() && !slide_.isRunning(); }
    bool isClosed() const { return !isVisible(); }

    /// Slides in when closed and out when open. While it moves the call is refused and returns false.
    bool showHideGroup(Callback onComplete = {});

private:
    DimLayer& dimLayer_;
    float myHideY_;
    Duration slideTime_;
    Animation slide_;
};

} // namespace quarvel
