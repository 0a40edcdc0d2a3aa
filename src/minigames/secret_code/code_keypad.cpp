/*
 * Turns presses into the caller's actions, with each key first asking the game whether the press
 * is allowed. The keypad reads the game but never changes it, so its owner carries out the action
 * and then calls refresh to bring the submit button's look up to date. The label stays empty until
 * changeLanguage is called.
 */
#include "minigames/secret_code/code_keypad.h"

#include "app/application.h"
#include "app/texts/language.h"
#include "app/widgets/shadow_text.h"
#include "minigames/secret_code/code_pictures.h"

namespace quarvel {
namespace {

constexpr int digitCount = 10;
constexpr int keysPerRow = 6;
constexpr float largestKey = 50;
constexpr float keyGap = 3;

constexpr Size submitSize{210, 67};
constexpr float submitGap = 20;
constexpr float inactiveAlpha = 0.6f;

/// The length of so many keys and the gaps between them.
float lengthOf(int keys, float keySide) {
    // There is one gap fewer than there are keys: six keys of 50 take 6 * 53 - 3 = 315.
    return static_cast<float>(keys) * (keySide + keyGap) - keyGap;
}

// Solves lengthOf for the key and rounds down to whole units, so that a row fits the width. For
// 300 it is 303 / 6 - 3 = 47.5, so 47, and the row takes 297; from 318 up the cap of 50 holds.
float keySideFor(float availableWidth) {
    return std::min(largestKey, std::floor((availableWidth + keyGap) / keysPerRow - keyGap));
}

ButtonOptions instantKey(std::function<bool()> accepts, float exposure = 0.3f) {
    return {.pressSound = Sound::tapCell,
            .exposure = exposure,
            .delay = 0ms,
            .rest = 0ms,
            .accepts = std::move(accepts)};
}

// Stops what is running first, so that quick repeated presses do not pile up. The swings get
// smaller and shorter over 500 ms and end at the resting scale and angle.
void shakeKey(DisplayObject& key) {
    key.stopAnimations();
    key.animate()
        .to({.scale = 0.8f, .rotation = 35}, 160ms)
        .to({.scale = 0.85f, .rotation = -25}, 140ms)
        .to({.scale = 0.9f, .rotation = 10}, 110ms)
        .to({.scale = 0.95f, .rotation = -5}, 60ms)
        .to({.scale = 1, .rotation = 0}, 30ms);
}

} // namespace

CodeKeypad::CodeKeypad(Application& app, const rules::CodeGame& game, CodeKeypadActions actions)
    : Group(app.stage), app_(app), game_(game), actions_(std::move(actions)),
      keySide_(keySideFor(app.screen.safe.width())) {
    // The size has to be set before any key is added, because the keys are placed from
    // localBounds().
    setSize({lengthOf(keysPerRow, keySide_), lengthOf(2, keySide_) + submitGap + submitSize.height});
    addSubmitButton();
    addDeleteKey();
    for (int digit = 0; digit < digitCount; ++digit)
        addDigitKey(digit);
}

void CodeKeypad::refresh() {
    // Changes only the look. Whether a press counts is decided by canSubmit() at the moment of the
    // press.
    submit_->setAlpha(game_.userCode().size() == rules::codeLength ? 1 : inactiveAlpha);
}

void CodeKeypad::changeLanguage() {
    submitLabel_->setText(language::secretCode::submit[app_.lang()]);
}

void CodeKeypad::addDigitKey(int digit) {
    auto& key = add<TouchButton>(app_, keyNumberSheet, 1, Size::square(keySide_));
    key.setPosition(keyCenter(digit));
    key.add<Image>(codeDigitFile(digit), key.size());
    // The condition is a function rather than a stored flag, so it looks at the game's state when
    // it is called. It gets the key as well, to shake it on a refusal.
    key.onPress(instantKey([this, digit, &key] { return acceptsDigit(digit, key); }, 0.4f),
                [this, digit] { actions_.onDigit(digit); });
}

// It takes the two places after the last digit.
void CodeKeypad::addDeleteKey() {
    auto& key = add<TouchButton>(app_, "assets/img/keyNumber2.png", Size{lengthOf(2, keySide_), keySide_});
    // The midpoint of places 10 and 11, the last two of the second row. The key is two keys and
    // one gap wide, so it fills both exactly.
    key.setPosition((keyCenter(digitCount) + keyCenter(digitCount + 1)) / 2);
    key.onPress(instantKey([this] { return !game_.isOver() && !game_.userCode().empty(); }),
                actions_.onDelete);
}

void CodeKeypad::addSubmitButton() {
    constexpr float labelMargin = 25;
    submit_ = &add<TouchButton>(app_, "assets/img/submitBttn.png", submitSize);
    submit_->setY(localBounds().bottom - submitSize.height / 2);
    submit_->onPress(instantKey([this] { return game_.canSubmit(); }), actions_.onSubmit);
    submitLabel_ = &submit_->addLabel("", shadowText(31), labelMargin);
}

// Places are numbered from 0 in reading order.
Vec2 CodeKeypad::keyCenter(int place) const {
    // With six keys to a row, place 10 is in row 1, column 4.
    const int row = place / keysPerRow;
    const int column = place % keysPerRow;
    return localBounds().topLeft() + Vec2{keySide_, keySide_} / 2 +
           Vec2{static_cast<float>(column), static_cast<float>(row)} * (keySide_ + keyGap);
}

// A digit that the try holds already is refused aloud; any other refusal is silent.
bool CodeKeypad::acceptsDigit(int digit, TouchButton& key) {
    const std::string& userCode = game_.userCode();
    // Checked before the search for a repeat, so a full try or a finished game stays silent even
    // for a digit already used.
    if (game_.isOver() || userCode.size() == rules::codeLength)
        return false;
    if (userCode.find(static_cast<char>('0' + digit)) == std::string::npos)
        return true;
    app_.audioModule.play(Sound::noMatch);
    shakeKey(key);
    return false;
}

} // namespace quarvel
