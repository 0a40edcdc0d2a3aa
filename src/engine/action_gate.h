// One action at a time on what a player sees: a screen, or a popup that lies above the screens.
#pragma once

#include "engine/display_object.h"

namespace quarvel {

/// From the release of a button whose action is delayed until that action has run, what the button lies
/// on takes no other: its other buttons take no press, a tap beside its panels closes nothing and the back
/// key does nothing. What the action opens then takes the touches, so of two quick taps only the first
/// counts.
class ActionGate {
public:
    /// `starter` has been released, and its action is due. Its removal ends the wait as well.
    void awaitAction(DisplayObject& starter) { awaited_ = starter; }
    /// The action of `starter` has run, or has been dropped.
    void endAwaitedAction(const DisplayObject& starter);
    bool isAwaitingAction() const { return static_cast<bool>(awaited_); }

    /// The nearest one that `object` lies on, if any.
    static ActionGate* of(const DisplayObject& object);

    ActionGate(const ActionGate&) = delete;
    ActionGate& operator=(const ActionGate&) = delete;

protected:
    ActionGate() = default;
    ~ActionGate() = default;

private:
    Ref<DisplayObject> awaited_;
};

} // namespace quarvel
