// One screen of the game.
#pragma once

#include "engine/group.h"

namespace quarvel {

/// Constructed on its first visit and kept until it is removed. While it is hidden it is not drawn and
/// takes no touches, but its tweens and timers go on.
class Scene : public Group {
public:
    explicit Scene(Stage& stage) : Group(stage) {}

    // Before and after the transition that shows or hides the scene.
    virtual void willShow() {}
    virtual void didShow() {}
    virtual void willHide() {}
    virtual void didHide() {}

    /// The back key was pressed while this scene was current.
    virtual void onBackListener() {}

    /// For an action that the player starts now and that is due after `delay`: how long it must wait so
    /// that it runs after every action started on this scene before it. Of two buttons tapped in quick
    /// succession the first then acts first, whatever their delays, and can lead away before the second.
    Duration queueAction(Duration delay);

private:
    /// On the stage's clock: when the last action started here is due.
    Duration lastActionDue_{};
};

} // namespace quarvel
