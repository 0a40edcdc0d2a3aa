/*
 * Draws one outlined button per cell and keeps each cell's value together with the text that shows
 * it. Taps are only passed on to the callback; the owner decides what they mean and answers
 * through setValue(), which keeps value and text in step.
 */
#include "devtools/editor/entry_grid.h"

#include "app/application.h"
#include "app/color_module.h"
#include "devtools/cell_grid.h"
#include "devtools/tool_controls.h"
#include "rules/tile.h"

#include <algorithm>

namespace quarvel {
namespace {

constexpr std::string_view gemText = "🤩";
constexpr float outlineWidth = 2;
/// Of a cell's side; it keeps the values inside small cells.
constexpr float largestFontShare = 0.7f;

} // namespace

// Each button holds its own copy of the callback, so the caller's function object need not outlive
// this call. The font follows the cell: a limit of 40 holds at a side of 60, while a side of 40
// brings it down to 28.
EntryGrid::EntryGrid(Application& app, const EditorDescription& description, float cellSide,
                     const std::function<void(std::size_t cell)>& onCellTapped)
    : Group(app.stage),
      cellSide_(cellSide), style_{.font = description.cellFont,
                                  .size = std::min(description.cellFontSize, largestFontShare * cellSide),
                                  .color = colorModule::textBrown2},
      cells_(description.cellCount) {
    const Size size = Size::square(cellSide);
    for (std::size_t cell = 0; cell < cells_.size(); ++cell) {
        auto& square = add<TouchButton>(app, size);
        square.add<Rectangle>(size, colors::transparent).setStroke(colorModule::textBrown2, outlineWidth);
        square.setPosition(cellCenter(cell, cellSide));
        square.onPress(toolButton(), [onCellTapped, cell] { onCellTapped(cell); });
    }
}

void EntryGrid::setValue(std::size_t cell, std::optional<char> value) {
    cells_[cell].value = value;
    // The old text goes before the new value is looked at, so a changed cell never shows two texts
    // and an emptied one shows none.
    cells_[cell].text.remove();
    if (!value)
        return;
    // The gem is stored as its letter and only shown as gemText, so leadingRun() can be used as a
    // level string directly.
    Text& text = add<Text>(*value == rules::gemLetter ? gemText : std::string_view(&*value, 1), style_);
    text.setPosition(cellCenter(cell, cellSide_));
    cells_[cell].text = text;
}

void EntryGrid::emptyAll() {
    for (std::size_t cell = 0; cell < cells_.size(); ++cell)
        setValue(cell, std::nullopt);
}

// Stops at the first gap: with 4, empty, 7 the run is "4" while filledCount() is 2. LevelEditor
// compares the two to find such gaps.
std::string EntryGrid::leadingRun() const {
    std::string run;
    for (const Cell& cell : cells_) {
        if (!cell.value)
            break;
        run += *cell.value;
    }
    return run;
}

std::size_t EntryGrid::filledCount() const {
    const auto hasValue = [](const Cell& cell) { return cell.value.has_value(); };
    return static_cast<std::size_t>(std::count_if(cells_.begin(), cells_.end(), hasValue));
}

} // namespace quarvel
