// Touches and keys, as the stage hands them to display objects and listeners.
#pragma once

#include "engine/geometry.h"
#include "engine/timeline.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace quarvel {

enum class TouchPhase {
    began,
    moved,
    ended,
    cancelled, ///< The system ended the touch.
    lost,      ///< The touch goes on elsewhere: a scroll view took it over, or its holder was hidden.
};

/// Positions are in stage coordinates.
struct Touch {
    TouchPhase phase = TouchPhase::began;
    Vec2 position;
    Vec2 start;
    Duration time{};

    Vec2 travel() const { return position - start; }
    bool isRelease() const { return phase == TouchPhase::ended || phase == TouchPhase::cancelled; }
};

/// Returning true from `began` takes the focus: the touch goes no further back, and its later phases come
/// to this handler wherever the finger is. What is returned for those does not matter.
using TouchHandler = std::function<bool(const Touch&)>;

enum class KeyPhase { down, up };

struct Key {
    /// One that isKeyName() knows. The level tools get Escape as "escape", every other scene as "back".
    std::string name;
    KeyPhase phase = KeyPhase::down;
};

/// "back", "escape", "a" to "z", "0" to "9", "left", "right", "up", "down", "enter", "deleteBack", "space".
inline bool isKeyName(std::string_view name) {
    constexpr std::array<std::string_view, 9> words{"back", "escape", "left",  "right",     "up",
                                                    "down", "enter",  "space", "deleteBack"};
    const bool isLetterOrDigit =
        name.size() == 1 && ((name[0] >= 'a' && name[0] <= 'z') || (name[0] >= '0' && name[0] <= '9'));
    return isLetterOrDigit || std::find(words.begin(), words.end(), name) != words.end();
}

} // namespace quarvel
