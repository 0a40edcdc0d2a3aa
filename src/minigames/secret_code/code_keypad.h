// The controls of the code game: ten digits, the delete key and the submit button.
#pragma once

#include "app/widgets/touch_button.h"
#include "rules/code_game.h"

#include <functional>

namespace quarvel {

struct CodeKeypadActions {
    std::function<void(int digit)> onDigit;
    Callback onDelete;
    Callback onSubmit;
};

/// Placed by its centre. It takes only the presses that the game would accept.
class CodeKeypad : public Group {
public:
    /// `game` outlives the keypad.
    CodeKeypad(Application& app, const rules::CodeGame& game, CodeKeypadActions actions);

    /// After the game has changed.
    void refresh();
    void changeLanguage();

private:
    void addDigitKey(int digit);
    void addDeleteKey();
    void addSubmitButton();
    Vec2 keyCenter(int place) const;
    bool acceptsDigit(int digit, TouchButton& key);

    Application& app_;
    const rules::CodeGame& game_;
    CodeKeypadActions actions_;
    float keySide_;
    TouchButton* submit_ = nullptr;
    Text* submitLabel_ = nullptr;
};

} // namespace quarvel
