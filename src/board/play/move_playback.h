// Carries out the player's actions on the level and shows them, from the first sound to the move search.
#pragma once

#include "board/play/goal_collection.h"
#include "board/play/item_tip_cue.h"
#include "board/play/move_search.h"

namespace quarvel {

/// Tiles are live digits, given in tap order, and carry no marks.
class MovePlayback {
public:
    MovePlayback(const PlayContext& play, MoveSearch& search, LevelEnding& ending, ItemTipCue& itemTip)
        : play_(play), search_(search), itemTip_(itemTip), goals_(play, ending) {}

    /// For two digits that match; they wobble when no path joins them.
    void checkPair(rules::TileIndex first, rules::TileIndex second);
    void bomb(rules::TileIndex target);
    /// Equal digits stay, and cost nothing.
    void swap(rules::TileIndex first, rules::TileIndex second);
    /// Calls back when the last new tile has grown in, just before the move search.
    void addNumbers(Callback onGrown);

private:
    void refuse(rules::TileIndex first, rules::TileIndex second);
    void beginTurn(const Turn& turn);
    void showPoints(const Turn& turn);
    void handOver(const Turn& turn);

    PlayContext play_;
    MoveSearch& search_;
    ItemTipCue& itemTip_;
    GoalCollection goals_;
};

} // namespace quarvel
