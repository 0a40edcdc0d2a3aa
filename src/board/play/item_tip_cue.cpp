#include "board/play/item_tip_cue.h"

#include "app/application.h"
#include "board/overlays/item_tip.h"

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

    // The second half of a double tap must start nothing that the tip would then keep from being ended.
    Group& layer = play_.screen.tipLayer;
    Group& shield = layer.add<Group>(play_.app.screen.visible.size());
    shield.setPosition(play_.app.screen.center());
    shield.swallowTouches();
    shield.after(100ms, [this, &layer, subject] {
        layer.clear();
        BoardView& board = play_.screen.board;
        board.scrollTo(0);
        showItemTips(play_.app, layer, *subject, board.tile(firstLitTile).center(), board.grid().tileSize);
    });
}

void ItemTipCue::removeSnapshot() {
    play_.screen.tipLayer.clear();
}

} // namespace quarvel
