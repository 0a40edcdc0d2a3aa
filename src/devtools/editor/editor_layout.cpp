/*
 * Works out the positions and sizes of an editor's parts from the screen and the editor's
 * description, without creating anything. Both arrangements fix the room that the other parts need
 * first, and then take the largest cell side that fits the remaining width and height, up to a
 * common limit.
 */
#include "devtools/editor/editor_layout.h"

#include "devtools/cell_grid.h"
#include "devtools/editor/keypad.h"

namespace quarvel {
namespace {

constexpr float fullCellSide = 80;
constexpr float margin = 10;
constexpr float headerHeight = 100;
constexpr float inputLineRise = 70;

EditorLayout stacked(const EditorDescription& description, const ScreenMetrics& screen) {
    constexpr float cellsAboveGrid = 1.5f;
    constexpr float inputFontSize = 60;

    const Vec2 center = screen.center();
    const bool isTyped = description.entry == Entry::typed;
    // For tapped entry the keypad has three rows: the last is centred 160 below the first and
    // reaches 35 further, so 205 leaves 10 free at the bottom.
    const float keypadY = isTyped ? center.y + 0.2f * screen.visible.height() : screen.visible.bottom - 205;
    const float inputLineY = isTyped ? center.y : keypadY - inputLineRise;
    // Ends above the input plate, whose upper half is 30 high, with the margin of 10 between them.
    const float heightForGrid = inputLineY - inputFontSize / 2 - margin - screen.safe.top;
    // The space above the grid is counted in cells as well: 81 cells make 9 rows, so the height is
    // divided by 10.5, and 630 allows a side of 60.
    const float side = std::min({fullCellSide, (screen.safe.width() - margin) / gridColumns,
                                 heightForGrid / (cellsAboveGrid + gridRows(description.cellCount))});
    return {.headerY = screen.safe.top + headerHeight / 2,
            .gridTopLeft = {center.x - side * gridColumns / 2, screen.safe.top + cellsAboveGrid * side},
            .cellSide = side,
            .firstKey = {center.x - 150, keypadY},
            .inputLine = {center.x, inputLineY},
            .inputLineWidth = screen.safe.width() - margin,
            .inputFontSize = inputFontSize};
}

EditorLayout sideBySide(const EditorDescription& description, const ScreenMetrics& screen) {
    constexpr float gap = 30;

    Rect room = screen.safe.grown(-margin);
    // Replaces the top that the margin gave, leaving 80 for the header.
    room.top = screen.safe.top + headerHeight * 0.8f;
    const float rows = gridRows(description.cellCount);
    const float side =
        std::min({fullCellSide, (room.width() - gap - Keypad::width) / gridColumns, room.height() / rows});
    // Grid, gap and keypad are centred as one block. The grid is then placed from its left edge
    // and the keypad from its right, which keeps the gap between them at 30.
    const Rect both = Rect::around(room.center(), {side * gridColumns + gap + Keypad::width, side * rows});
    const float keypadY = room.center().y - 50;
    return {.headerY = screen.safe.top + headerHeight / 2,
            .gridTopLeft = both.topLeft(),
            .cellSide = side,
            .firstKey = {both.right - Keypad::width + Keypad::keySide / 2, keypadY},
            .inputLine = {both.right - Keypad::width / 2, keypadY - inputLineRise},
            .inputLineWidth = Keypad::width,
            .inputFontSize = 44};
}

} // namespace

EditorLayout EditorLayout::of(const EditorDescription& description, const ScreenMetrics& screen) {
    return screen.isLandscape() ? sideBySide(description, screen) : stacked(description, screen);
}

} // namespace quarvel
