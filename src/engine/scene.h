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

    // One action at a time. From the release of a button whose action is delayed until that action has
    // run, the scene takes no other: its other buttons take no press and the back key does nothing. What
    // the action opens then takes the touches, so of two quick taps only the first counts.

    /// `starter` has been released, and its action is due. Its removal ends the wait as well.
    void awaitAction(DisplayObject& starter) { awaited_ = starter; }
    /// The action of `starter` has run, or has been dropped.
    void endAwaitedAction(const DisplayObject& starter);
    bool isAwaitingAction() const { return static_cast<bool>(awaited_); }

private:
    Ref<DisplayObject> awaited_;
};

} // namespace quarvel
