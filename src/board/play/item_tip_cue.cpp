#include "board/play/item_tip_cue.h"

#include "app/application.h"

namespace quarvel {
namespace {

/// The levels with a tip are designed to have their example from this tile on.
constexpr rules::TileIndex firstLitTile = 41;
constexpr int firstLevelWithLocks = 8;

std::optional<TipSubject> subjectOf(rules::Mode mode, int levelNumber) {
    if (mode != rules::Mode::classic && levelNumber == 1)
        return TipSubject::goal;
    if (mode == rules::Mode::dynamic && levelNumber == firstLevelWithLocks)
        return TipSubject::lockedTile;
    return std::nullopt;
}

} // namespace

void ItemTipCue::offer() {
    const RunningLevel& level = play_.state.level;
    const std::optional<TipSubject> subject = subjectOf(level.mode(), level.number());
    if (!subject || level.board().tilesCreated() < firstLitTile || play_.app.isLevelEditor)
        return;
    delay_ = play_.state.scope.after(100ms, [this, subject] {
        BoardView& board = play_.screen.board;
        board.scrollTo(0);
        tip_ = showItemTips(play_.app, *subject, board.tile(firstLitTile).center(), board.grid().tileSize);
    });
}

void ItemTipCue::removeSnapshot() {
    delay_.cancel();
    tip_.remove();
}

} // namespace quarvel
