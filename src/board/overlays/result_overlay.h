// What the two endings of a board have in common: a popup that slides in over a dim layer and out again.
#pragma once

#include "app/widgets/dim_layer.h"
#include "engine/group.h"

namespace quarvel {

class Application;

/// Lies on the stage above every scene, so it outlives the scene change that it may start.
class ResultOverlay : public Group {
public:
    /// The popup waits `hideY` below its place, unseen.
    ResultOverlay(Application& app, float dimAlpha, float hideY);

protected:
    Application& app() const { return app_; }
    DimLayer& dimLayer() const { return dimLayer_; }
    /// Its children are placed in screen coordinates.
    Group& popup() const { return popup_; }

    Animation slideIn(Easing easing);
    /// Slides out and removes the overlay. Only the first call counts and returns true.
    bool leave();

private:
    Application& app_;
    float hideY_;
    DimLayer& dimLayer_;
    Group& popup_;
    bool isLeaving_ = false;
};

} // namespace quarvel
