// The game's own request for a rating.
#pragma once

#include "engine/action_gate.h"
#include "engine/group.h"

#include <string_view>

namespace quarvel {

class Application;

/// Any of its three buttons closes it; the left one calls `onRate` first. It takes one action at a time,
/// as a screen does.
class RatePopup final : public Group, public ActionGate {
public:
    RatePopup(Application& app, Callback onRate);

    /// As the close button does, unless the action of one of its buttons is due.
    void dismiss();

private:
    /// Returns their bottom edge.
    float addTexts(const Rect& panel);
    void addCloseButton(const Rect& panel);
    void addAnswerButton(std::string_view label, Vec2 center, Callback action);
    void close(const Callback& action);

    Application& app_;
    bool isClosing_ = false;
};

} // namespace quarvel
