/*
 * Lets levels be entered by keyboard or keypad and saves them as rows of the editor's table. Input
 * follows one of two paths: typed digits go straight to the next free cell through append(), while
 * tapped entry sets a chosen value that toggle() puts into cells. The grid holds the level itself;
 * save() checks it for completeness, reads it back as a string and inserts it under the next id.
 */
#include "devtools/editor/level_editor.h"

#include "app/application.h"
#include "app/color_module.h"
#include "app/sheets.h"
#include "app/storage/new_level.h"
#include "devtools/editor/entry_grid.h"
#include "devtools/editor/keypad.h"
#include "devtools/tool_controls.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/mail_form.h"
#include "rules/tile.h"

#include <utility>

namespace quarvel {
namespace {

constexpr std::string_view invitation = "text here...";

} // namespace

LevelEditor::LevelEditor(Application& app, const EditorDescription& description)
    : Scene(app.stage), app_(app), description_(description),
      layout_(EditorLayout::of(description, app.screen)) {
    app.isLevelEditor = true;
    addMailButton();
    stage().keys().listen(*this, [this](const Key& key) { onKey(key); });

    const auto id = nextLevelId(app.myModule.levels.db2(), description.table);
    if (!id)
        app.print("Database error: " + id.error());
    // Without a readable id the label shows 1 and the editor still opens. The number is for
    // display only, since save() asks the database again.
    showNextId(id.valueOr(1));
}

Text& LevelEditor::addLevelLabel() {
    Text& label = add<Text>("", TextStyle{.font = config::fontApp2,
                                          .size = 25,
                                          .color = colorModule::textBrown2,
                                          .align = Align::left});
    label.place(anchor::left, {app_.screen.visible.left + 30, layout_.headerY});
    return label;
}

Text& LevelEditor::addInputLine() {
    const Size plate{layout_.inputLineWidth, layout_.inputFontSize};
    // Added before the text, which therefore lies on top of it.
    add<RoundedRectangle>(plate, 12.0f, colorModule::textBrown2.withAlpha(0.75f))
        .setPosition(layout_.inputLine);
    Text& line = add<Text>(invitation, TextStyle{.font = config::fontApp2, .size = layout_.inputFontSize});
    line.setPosition(layout_.inputLine);
    return line;
}

EntryGrid& LevelEditor::addGrid() {
    auto& grid =
        add<EntryGrid>(app_, description_, layout_.cellSide, [this](std::size_t cell) { toggle(cell); });
    grid.setPosition(layout_.gridTopLeft);
    return grid;
}

Keypad& LevelEditor::addKeypad() {
    auto& keypad = add<Keypad>(app_, description_.entry,
                               KeypadActions{.onValue = [this](char value) { onKeypadValue(value); },
                                             .onSave = [this] { save(); },
                                             .onReset = [this] { reset(); }});
    keypad.setPosition(layout_.firstKey);
    return keypad;
}

void LevelEditor::addMailButton() {
    auto& button = add<TouchButton>(app_, editorSheet, EditorFrame::mail, Size::square(60));
    button.setPosition({app_.screen.visible.right - 45, layout_.headerY});
    button.onPress(toolButton(), [this] { mailDatabase(); });
}

// Escape resets either editor. Digits are appended in the typed one and become the chosen value in
// the tapped one; deleteBack works only in the former and the gem's key only in the latter.
void LevelEditor::onKey(const Key& key) {
    if (key.phase != KeyPhase::down)
        return;
    const bool isDigit = key.name.size() == 1 && rules::isDigitSymbol(key.name[0]);
    if (key.name == "escape")
        reset();
    else if (isDigit && isTyped())
        append(key.name[0]);
    else if (isDigit)
        choose(key.name[0]);
    else if (key.name == "deleteBack" && isTyped())
        deleteLast();
    else if ((key.name == "a" || key.name == "A") && !isTyped())
        choose(rules::gemLetter);
}

void LevelEditor::onKeypadValue(char value) {
    if (!isTyped())
        choose(value);
    else if (append(value))
        showInput(inputLine_.text() == invitation ? std::string(1, value) : inputLine_.text() + value);
}

// Scaled rather than shrunk to fit: a whole level needs less than half the font's size.
void LevelEditor::showInput(const std::string& digits) {
    const float room = layout_.inputLineWidth - 20;
    inputLine_.setText(digits);
    // Text that fits keeps scale 1, because the divisor is never smaller than the room. With a
    // room of 400, a width of 500 gives 0.8. The width is read after setText() so that it belongs
    // to the new text.
    inputLine_.setScale(room / std::max(inputLine_.width(), room));
}

void LevelEditor::choose(std::optional<char> value) {
    chosenValue_ = value;
    keypad_.showChoice(value);
}

// A filled cell is emptied whatever value is chosen, so replacing a value takes two taps. An empty
// cell stays empty while nothing is chosen. Typed entry ignores taps, which keeps its cells free
// of gaps for append() and deleteLast().
void LevelEditor::toggle(std::size_t cell) {
    if (!isTyped())
        grid_.setValue(cell, grid_.isFilled(cell) ? std::nullopt : chosenValue_);
}

bool LevelEditor::append(char digit) {
    // Typed cells fill from the front without gaps, so the number of filled cells is also the
    // index of the next free one. After 32 digits in a grid of 32 that index would lie past the
    // end, hence the test.
    const std::size_t next = grid_.filledCount();
    if (next == description_.cellCount)
        return false;
    grid_.setValue(next, digit);
    return true;
}

void LevelEditor::deleteLast() {
    // The last digit sits at count - 1; on an empty grid the subtraction would wrap around, as the
    // count is unsigned.
    if (const std::size_t count = grid_.filledCount(); count > 0)
        grid_.setValue(count - 1, std::nullopt);
}

// Clears the cells, the choice and the input line together. The line becomes empty and does not
// return to the invitation, and onKeypadValue() can append to it as it is.
void LevelEditor::reset() {
    grid_.emptyAll();
    choose(std::nullopt);
    showInput("");
}

void LevelEditor::save() {
    if (!isComplete()) {
        if (!isTyped())
            app_.print("Hay espacios por llenar");
        app_.print("FALTAN NÚMEROS");
        return;
    }

    // A database that cannot give the largest id (a new file has no tables) ends the save quietly. The level
    // stays as it is, to be saved again once the database is in order.
    const auto database = app_.myModule.levels.db2();
    const auto id = nextLevelId(database, description_.table);
    if (!id) {
        app_.print("Database error: " + id.error());
        return;
    }

    // Shown before the row is written, and so kept when the insert fails.
    showNextId(*id + 1);
    Alert outcome{":)", "El level construido se guardó exitosamente en la db.", {"Ok"}};
    // isComplete() has ruled out gaps, so the leading run is the whole level. The success text is
    // prepared beforehand and replaced if the insert fails.
    if (!insertLevel(app_, **database, description_.table, {*id, grid_.leadingRun()}))
        outcome = {"ERROR", "Hubo error a intentar guradar el level en la db.", {"Ok"}};
    // The reset waits until the alert is answered, so the entered level stays in view behind it.
    app_.platform.dialogs.showAlert(std::move(outcome), guard([this](int) { reset(); }));
}

// Typed levels must fill the grid. Tapped ones may be shorter but need at least one value and no
// gap: with cells 0 to 4 and cell 6 filled, the run is 5 and the count 6, so the level is not
// complete.
bool LevelEditor::isComplete() const {
    const std::size_t length = grid_.leadingRun().size();
    return isTyped() ? length == description_.cellCount : length > 0 && length == grid_.filledCount();
}

void LevelEditor::showNextId(int id) {
    levelLabel_.setText("Level: #" + std::to_string(id));
}

void LevelEditor::mailDatabase() {
    app_.print("enviando mail");
    const Mail mail{.recipient = app_.options.settings.developerMailAddress,
                    .subject = "DB for Pellimark",
                    .attachmentPath =
                        app_.platform.files.pathFor(Folder::applicationSupport, editorDatabaseFile),
                    .attachmentType = "application/db"};
    // When the form cannot be opened, a notice made from the same mail is printed in its place.
    if (!app_.platform.mailForm.open(mail))
        app_.print(noMailProgramNotice(mail));
}

} // namespace quarvel
