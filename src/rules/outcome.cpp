/*
 * Judges the board after a move: `winsLevel` tests for victory, `standing` for whether play can go
 * on.
 */
#include "rules/outcome.h"

#include "rules/search.h"

namespace quarvel::rules {

bool winsLevel(const Board& board, Mode mode, const Move& move) {
    if (mode == Mode::daily)
        return !move.collected.empty() && board.goalCount() == 0;
    return board.liveCount() == 0;
}

Standing standing(const Board& board, Mode mode, int adds) {
    // An open pair outranks the tests below, so running out of adds ends nothing yet.
    if (checkForSolution(board))
        return Standing::hasPair;
    const bool isOutOfAdds = mode != Mode::dynamic && adds <= 0;
    return isOutOfAdds || board.digitCount() == 0 ? Standing::gameOver : Standing::outOfMoves;
}

} // namespace quarvel::rules
