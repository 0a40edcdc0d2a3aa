/*
 * Draws the cells of the game as rows of coloured backs with a digit on each, and rebuilds them
 * all on every show. The backs are remembered in reading order, so that the newest row can be
 * found again for its flash.
 */
#include "minigames/secret_code/code_board.h"

#include "minigames/secret_code/code_pictures.h"

namespace quarvel {
namespace {

constexpr float cellSide = 80;
constexpr Size rowSize{cellSide * rules::codeLength, cellSide};
constexpr Duration flashRise = 300ms;

} // namespace

CodeBoard::CodeBoard(Stage& stage) : Group(stage, {rowSize.width, rowSize.height * rules::triesPerGame}) {
    for (int row = 0; row < rules::triesPerGame; ++row)
        add<Image>("assets/img/spot.png", rowSize).setY(cellCenter(row * rules::codeLength).y);
    // The layer exists before the rows are added, so it has to be raised above them.
    cellLayer_.toFront();
}

void CodeBoard::show(std::span<const rules::CodeCell> cells) {
    cellLayer_.clear();
    cells_.clear();
    for (const rules::CodeCell& cell : cells) {
        // The number of backs stored so far is the number of this cell, so the push must come
        // after this.
        const Vec2 center = cellCenter(static_cast<int>(cells_.size()));
        Image& back = cellLayer_.add<Image>(codeSheet, frameOf(cell.judgement), Size::square(cellSide));
        back.setPosition(center);
        cellLayer_.add<Image>(codeDigitFile(cell.digit), Size::square(cellSide)).setPosition(center);
        cells_.push_back(&back);
    }
}

// Needs at least one full row on the board, as last() may not ask for more than there is. The
// flash rises for 300 ms and fades for the remaining 400.
void CodeBoard::flashLastRow() {
    for (Image* cell : std::span(cells_).last(rules::codeLength))
        cell->animate().to({.brightness = 0.2f}, flashRise).to({.brightness = 0}, flashTime - flashRise);
}

// Cells are numbered from 0 in reading order.
Vec2 CodeBoard::cellCenter(int number) const {
    // With four cells to a row, cell 5 is in row 1, column 1, its centre 120 right of and 120
    // below the top left corner.
    const int row = number / rules::codeLength;
    const int column = number % rules::codeLength;
    return localBounds().topLeft() +
           Vec2{static_cast<float>(column) + 0.5f, static_cast<float>(row) + 0.5f} * cellSide;
}

} // namespace quarvel
