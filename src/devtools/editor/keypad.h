// The keys of a level-entry editor: two rows of values, and a row of commands below them.
#pragma once

#include "devtools/editor/editor_description.h"
#include "engine/group.h"

#include <functional>
#include <map>
#include <optional>

namespace quarvel {

class Application;
class TouchButton;

struct KeypadActions {
    /// With '1' to '9' or the gem's letter.
    std::function<void(char)> onValue;
    Callback onSave;
    Callback onReset;
};

/// Placed by the centre of its top left key.
class Keypad : public Group {
public:
    static constexpr int columns = 5;
    static constexpr float keySide = 70;
    static constexpr float width = columns * keySide;

    Keypad(Application& app, Entry entry, KeypadActions actions);

    /// Frames the key of that value, or none.
    void showChoice(std::optional<char> value);

private:
    void addDigitKey(int digit);
    void addGemKey();
    TouchButton& addKey(int frame, Callback action);
    Vec2 takePlace();

    Application& app_;
    KeypadActions actions_;
    int keyCount_ = 0;
    std::map<char, Vec2> valuePlaces_;
    Ref<DisplayObject> selection_;
};

} // namespace quarvel
