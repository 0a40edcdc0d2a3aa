// The scenes `editorRatio2` and `editorRatio`, in which a level is entered cell by cell, stored and mailed.
#pragma once

#include "devtools/editor/editor_layout.h"
#include "engine/scene.h"

#include <optional>
#include <string>

namespace quarvel {

class Application;
class EntryGrid;
class Keypad;
class Text;

/// Saves into the editors' own copy of the level database, never into the shipped one.
class LevelEditor : public Scene {
public:
    LevelEditor(Application& app, const EditorDescription& description);

private:
    Text& addLevelLabel();
    Text& addInputLine();
    EntryGrid& addGrid();
    Keypad& addKeypad();
    void addMailButton();

    bool isTyped() const { return description_.entry == Entry::typed; }
    void onKey(const Key& key);
    void onKeypadValue(char value);
    void showInput(const std::string& digits);
    void choose(std::optional<char> value);
    void toggle(std::size_t cell);
    /// False when the grid is full.
    bool append(char digit);
    void deleteLast();
    void reset();

    void save();
    bool isComplete() const;
    void showNextId(int id);
    void mailDatabase();

    Application& app_;
    const EditorDescription& description_;
    const EditorLayout layout_;
    Text& levelLabel_ = addLevelLabel();
    Text& inputLine_ = addInputLine();
    EntryGrid& grid_ = addGrid();
    Keypad& keypad_ = addKeypad();
    std::optional<char> chosenValue_;
};

class EditorRatio2 final : public LevelEditor {
public:
    explicit EditorRatio2(Application& app) : LevelEditor(app, editorRatio2) {}
};

class EditorRatio final : public LevelEditor {
public:
    explicit EditorRatio(Application& app) : LevelEditor(app, editorRatio) {}
};

} // namespace quarvel
