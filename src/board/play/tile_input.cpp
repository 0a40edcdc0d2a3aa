/*
 * Routes a touch on a playable tile by the tool in hand and the tile already selected: bomb it,
 * select it, drop the selection, or play it together with the first. Marks come off the tiles
 * before the playback gets them, since it may remove them.
 */
#include "board/play/tile_input.h"

#include "app/application.h"

namespace quarvel {

void TileInput::touch(rules::TileIndex index) {
    if (!play_.state.canTouch() || !play_.state.level.board().isPlayable(index))
        return;
    TileMarks& marks = play_.marks;
    marks.unhint(index);
    if (play_.screen.itemBar.tool() == Item::bomb) {
        playback_.bomb(index);
    } else if (!marks.selected()) {
        select(index);
    } else if (marks.selected() == index) {
        marks.deselect();
        marks.clearHint();
    } else {
        touchSecond(*marks.selected(), index);
    }
}

// Digits that do not match are not refused: the second tile simply becomes the new selection.
void TileInput::touchSecond(rules::TileIndex first, rules::TileIndex second) {
    play_.marks.deselect();
    if (play_.screen.itemBar.tool() == Item::swap)
        playback_.swap(first, second);
    else if (rules::tilesMatch(play_.state.level.board(), first, second))
        playback_.checkPair(first, second);
    else
        select(second);
}

void TileInput::select(rules::TileIndex index) {
    play_.app.audioModule.play(play_.screen.look.selectSound);
    play_.marks.select(index);
    play_.screen.board.tile(index).bounce();
}

} // namespace quarvel
