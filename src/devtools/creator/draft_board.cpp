/*
 * Shows a draft as a scrolling grid of digit pictures, with mark pictures laid over the tiles. A
 * finished touch on a tile runs toggleMark(), which changes the draft first and then redraws that
 * one cell from what the draft reports.
 */
#include "devtools/creator/draft_board.h"

#include "app/sheets.h"
#include "devtools/cell_grid.h"
#include "devtools/creator/mark_palette.h"
#include "engine/image.h"
#include "engine/stage.h"

#include <utility>

namespace quarvel {
namespace {

float cellSideOn(const ScreenMetrics& screen) {
    // Nine cells share the safe width less the margin: 380 wide gives (380 - 20) / 9 = 40, and
    // from 560 upwards the side stays at 60.
    constexpr float fullSide = 60;
    constexpr float margin = 20;
    return std::min(fullSide, (screen.safe.width() - margin) / gridColumns);
}

Rect frameOn(const ScreenMetrics& screen) {
    const float side = cellSideOn(screen);
    const float left = screen.center().x - side * gridColumns / 2;
    return {left, screen.safe.top + 2 * side, left + side * gridColumns, screen.visible.bottom};
}

} // namespace

// The parameter is moved from in this list, so the later initialisers and the body read draft_,
// which is declared before marks_ and therefore ready when marks_ takes its size.
DraftBoard::DraftBoard(Stage& stage, LevelDraft draft, const MarkPalette& palette)
    : ScrollView(stage, frameOn(stage.screen())), draft_(std::move(draft)), palette_(palette),
      cellSide_(cellSideOn(stage.screen())), marks_(draft_.cellCount()) {
    for (std::size_t cell = 0; cell < draft_.cellCount(); ++cell)
        addTile(cell);
    setScrollHeight(gridRows(draft_.cellCount()) * cellSide_);
}

void DraftBoard::addTile(std::size_t cell) {
    Image& tile = content().add<Image>(numeros1Sheet, draft_.digit(cell), Size::square(cellSide_));
    tile.setPosition(cellCenter(cell, cellSide_));
    tile.onTouch([this, cell](const Touch& touch) {
        if (touch.phase == TouchPhase::ended)
            toggleMark(cell);
        return true;
    });
}

void DraftBoard::toggleMark(std::size_t cell) {
    draft_.toggleMark(cell, palette_.currentMark());
    // The old picture goes in either case, since a toggle replaces the mark or takes it off.
    marks_[cell].remove();
    if (const auto letter = draft_.mark(cell)) {
        marks_[cell] = content().add<Image>(markPicture(*letter), Size::square(cellSide_));
        marks_[cell]->setPosition(cellCenter(cell, cellSide_));
    }
}

} // namespace quarvel
