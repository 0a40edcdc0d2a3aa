// What a message box says and does.
#pragma once

#include "engine/timeline.h"

#include <string_view>
#include <vector>

namespace quarvel {

struct MessageButton {
    std::string_view label;
    /// May be empty. It runs on the release, just before the box closes.
    Callback action;
};

/// The texts are copied when the box opens. The box outlives scene changes, so a scene that can be removed
/// guards its callbacks.
struct Message {
    std::string_view title;
    std::string_view text;
    /// From right to left; without any the box has "OK".
    std::vector<MessageButton> buttons;
    /// Runs in place of a button's action when clearPopup(), which is the back key, closes the box.
    Callback onCleared;
};

} // namespace quarvel
