/*
 * Lays out the keys in the order in which they are added and reports presses through the actions
 * it was given. Value keys also record where they stand, so that showChoice() can put a frame
 * around the key of a value. The pad keeps no chosen value itself; its owner does.
 */
#include "devtools/editor/keypad.h"

#include "app/application.h"
#include "app/color_module.h"
#include "app/sheets.h"
#include "devtools/tool_controls.h"
#include "platform/device.h"
#include "rules/tile.h"

#include <utility>

namespace quarvel {
namespace {

constexpr Size keySize = Size::square(Keypad::keySide);
constexpr float rowStep = 80;

} // namespace

// The order of the calls is the layout. Typed entry fills two rows with 0 to 9, tapped entry with
// 1 to 9 and the gem; the comma, if there is one, opens the third row before save and reset.
Keypad::Keypad(Application& app, Entry entry, KeypadActions actions)
    : Group(app.stage), app_(app), actions_(std::move(actions)) {
    // No level holds a 0 or a comma, so those two keys enter nothing.
    if (entry == Entry::typed)
        addKey(EditorFrame::digit(0), [] {});
    for (int digit = 1; digit <= 9; ++digit)
        addDigitKey(digit);
    if (entry == Entry::typed)
        add<Image>(editorSheet, EditorFrame::comma, keySize).setPosition(takePlace());
    else
        addGemKey();
    addKey(EditorFrame::save, actions_.onSave);
    addKey(EditorFrame::reset, actions_.onReset);
}

// Takes the old frame away first, so at most one is shown. A value passed here must have a key on
// this pad, because its place comes from valuePlaces_.
void Keypad::showChoice(std::optional<char> value) {
    selection_.remove();
    if (!value)
        return;
    selection_ = addSelectionFrame(*this, keySize);
    selection_->setPosition(valuePlaces_[*value]);
}

void Keypad::addDigitKey(int digit) {
    const char value = rules::Tile::ofDigit(digit).symbol;
    const TouchButton& key = addKey(EditorFrame::digit(digit), [this, value] { actions_.onValue(value); });
    // Read after addKey() has set the position; taking a new place here would use up the next
    // key's.
    valuePlaces_[value] = key.position();
}

void Keypad::addGemKey() {
    constexpr Size size = Size::square(68);
    constexpr Color yellow = Color::rgb(0xFFE135);

    auto& key = add<TouchButton>(app_, size);
    key.add<RoundedRectangle>(size, 12.0f, yellow).setStroke(colorModule::textBrown2, 2);
    key.add<Image>("assets/img/diamond.png", size * 0.7f);
    key.setPosition(takePlace());
    key.onPress(toolButton(), [this] { actions_.onValue(rules::gemLetter); });
    valuePlaces_[rules::gemLetter] = key.position();
}

TouchButton& Keypad::addKey(int frame, Callback action) {
    auto& key = add<TouchButton>(app_, editorSheet, frame, keySize);
    key.setPosition(takePlace());
    key.onPress(toolButton(), [this, action = std::move(action)] {
        app_.platform.store.haptics.lightImpact();
        action();
    });
    return key;
}

// Each call uses up a place, so it is called once per key. With seven keys placed, the next gets
// row 1, column 2, which is (140, 80). The row has to be computed before keyCount_ is increased.
Vec2 Keypad::takePlace() {
    const int row = keyCount_ / columns;
    const int column = keyCount_++ % columns;
    return {keySide * static_cast<float>(column), rowStep * static_cast<float>(row)};
}

} // namespace quarvel
