// When a level is won, stuck or lost.
#pragma once

#include "rules/board.h"
#include "rules/mode.h"
#include "rules/moves.h"

namespace quarvel::rules {

/// Whether the move just made on the board has won the level: Daily by collecting the last goal,
/// Classic and Dynamic by clearing the last tile.
bool winsLevel(const Board& board, Mode mode, const Move& move);

enum class Standing {
    hasPair,
    outOfMoves, ///< Added numbers or an item may still help.
    gameOver,
};

/// How a level that is not won stands with `adds` uses of add numbers left. Dynamic outlasts its adds,
/// because it has bombs and swaps; no mode outlasts its last live digit.
Standing standing(const Board& board, Mode mode, int adds);

} // namespace quarvel::rules
