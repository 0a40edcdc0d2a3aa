/*
 * Holds the selected tile and the hinted pair as indexes and passes their changes on to the board
 * view. Stored marks are emptied as they are cleared, so clearing twice does nothing more.
 */
#include "board/play/tile_marks.h"

#include <utility>

namespace quarvel {

void TileMarks::select(rules::TileIndex index) {
    deselect();
    selected_ = index;
    view_.tile(index).setSelected(true);
}

void TileMarks::deselect() {
    if (const auto index = std::exchange(selected_, std::nullopt))
        view_.tile(*index).setSelected(false);
}

void TileMarks::setHint(const rules::Pair& pair) {
    clearHint();
    hintTable_ = {pair.first, pair.second};
}

void TileMarks::revealHint() {
    for (const rules::TileIndex index : hintTable_) {
        view_.tile(index).setHinted(true);
        view_.tile(index).flashHintRing();
    }
}

void TileMarks::unhint(rules::TileIndex index) {
    // Of a hint on tiles 4 and 9, touching 4 leaves just 9; a tile that is not hinted changes
    // nothing.
    if (std::erase(hintTable_, index) > 0)
        view_.tile(index).setHinted(false);
}

void TileMarks::clearHint() {
    for (const rules::TileIndex index : std::exchange(hintTable_, {}))
        view_.tile(index).setHinted(false);
}

void TileMarks::forget() {
    // The view is not told, because the old indexes would now mean tiles of the new board.
    selected_.reset();
    hintTable_.clear();
}

} // namespace quarvel
