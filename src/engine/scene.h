// One screen of the game.
#pragma once

#include "engine/action_gate.h"
#include "engine/group.h"

namespace quarvel {

/// Constructed on its first visit and kept until it is removed. While it is hidden it is not drawn and
/// takes no touches, but its tweens and timers go on.
class Scene : public Group, public ActionGate {
public:
    explicit Scene(Stage& stage) : Group(stage) {}

    // Before and after the transition that shows or hides the scene.
    virtual void willShow() {}
    virtual void didShow() {}
    virtual void willHide() {}
    virtual void didHide() {}

    /// The back key was pressed while this scene was current.
    virtual void onBackListener() {}
};

} // namespace quarvel
