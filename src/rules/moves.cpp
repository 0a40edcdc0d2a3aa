/*
 * Tests a move, applies it to the board and records the effects. `checkPair` and `bombTile` return
 * before changing anything when they refuse; otherwise they fill a Move while the cells still have
 * their places, and end in the shared `finish`, which clears tiles, updates the streak and
 * collapses rows. `swapDigits` and `addNumbers` work on the tiles directly, without `finish`.
 */
#include "rules/moves.h"

#include <algorithm>
#include <cstdlib>

namespace quarvel::rules {
namespace {

// Includes diagonal neighbours, but not the end of one row and the start of the next: (0, 8) and
// (1, 0) are 8 columns apart, so that pair earns `pathPoints` although its path is empty.
bool areNeighbours(Cell one, Cell other) {
    return std::abs(one.place - other.place) <= 1 && std::abs(one.column - other.column) <= 1;
}

/// The cell after `cell` on the way from `from` down to `to`. Where the reading order is free, so is a
/// column or diagonal between the same tiles, and it is the straight line that collects.
Cell stepTowards(const Board& board, Cell cell, Cell from, Cell to) {
    const int down = to.place - from.place;
    const int across = to.column - from.column;
    // `to` comes after `from` in reading order, so `down` is above 0 whenever this holds, and the
    // division is defined. From (0, 2) to (2, 4) both differences are 2, and the first step leads
    // to (1, 3).
    if (across == 0 || std::abs(across) == down)
        return {cell.place + 1, cell.column + across / down};
    if (cell.column + 1 < board.columns())
        return {cell.place, cell.column + 1};
    return {cell.place + 1, 0};
}

/// The tiles between two cells, `from` being the earlier, or nothing when one of them is in the way.
std::optional<std::vector<TileIndex>> findPath(const Board& board, Cell from, Cell to) {
    std::vector<TileIndex> path;
    // Starts one step past `from` and stops at `to`, so the two digits themselves are not tested
    // as obstacles.
    for (Cell cell = stepTowards(board, from, from, to); cell != to;
         cell = stepTowards(board, cell, from, to)) {
        const TileIndex index = *board.tileAt(cell);
        if (board.tile(index).blocksPath())
            return std::nullopt;
        path.push_back(index);
    }
    return path;
}

void setState(Board& board, TileIndex index, TileState state) {
    board.setTile(index, {board.tile(index).symbol, state});
}

void unlockAround(Board& board, Cell cell, std::vector<TileIndex>& unlocked) {
    for (const Cell beside : {Cell{cell.place, cell.column - 1}, Cell{cell.place, cell.column + 1},
                              Cell{cell.place - 1, cell.column}, Cell{cell.place + 1, cell.column}}) {
        const std::optional<TileIndex> index = board.tileAt(beside);
        if (index && board.tile(*index).isLocked()) {
            // Once live, the tile fails the test above, so one that lies beside both tiles of a
            // pair is listed once.
            setState(board, *index, TileState::live);
            unlocked.push_back(*index);
        }
    }
}

/// Clears what the move removes and collects, all of which lies between the two places.
void finish(Board& board, Move& move, int topPlace, int bottomPlace) {
    for (const TileIndex index : move.removed)
        setState(board, index, TileState::cleared);
    for (const TileIndex index : move.collected)
        setState(board, index, TileState::cleared);
    // A move that collects nothing, as a bomb does, sets the streak back to 0.
    move.streak = move.collected.empty() ? 0 : board.streak() + 1;
    board.setStreak(move.streak);
    move.rowsToDestroy = board.collapseClearedRows(topPlace, bottomPlace);
}

} // namespace

bool tilesMatch(const Board& board, TileIndex first, TileIndex second) {
    return first != second && board.isPlayable(first) && board.isPlayable(second) &&
           digitsMatch(board.tile(first), board.tile(second));
}

std::optional<Move> checkPair(Board& board, TileIndex first, TileIndex second) {
    if (!tilesMatch(board, first, second))
        return std::nullopt;
    // Indices ascend in reading order.
    const Cell from = *board.cellOf(std::min(first, second));
    const Cell to = *board.cellOf(std::max(first, second));
    auto path = findPath(board, from, to);
    if (!path)
        return std::nullopt;

    Move move{.points = areNeighbours(from, to) ? neighbourPoints : pathPoints,
              .removed = {first, second},
              .path = std::move(*path)};
    // `from` is the earlier tile in reading order, not the one tapped first, so the comparison
    // brings back tap order.
    unlockAround(board, first < second ? from : to, move.unlocked);
    unlockAround(board, first < second ? to : from, move.unlocked);
    for (const TileIndex index : move.path) {
        if (board.tile(index).isCollectable())
            move.collected.push_back(index);
    }
    finish(board, move, from.place, to.place);
    return move;
}

std::optional<Move> bombTile(Board& board, TileIndex target) {
    if (!board.isPlayable(target))
        return std::nullopt;
    // Read before `finish`, whose collapse can take the row away.
    const int place = board.cellOf(target)->place;
    Move move{.points = bombPoints, .removed = {target}};
    finish(board, move, place, place);
    return move;
}

bool swapDigits(Board& board, TileIndex first, TileIndex second) {
    // The last test also refuses a tile paired with itself.
    if (!board.isPlayable(first) || !board.isPlayable(second) || board.tile(first) == board.tile(second))
        return false;
    const Tile firstTile = board.tile(first);
    board.setTile(first, board.tile(second));
    board.setTile(second, firstTile);
    return true;
}

std::vector<TileIndex> addNumbers(Board& board) {
    std::vector<TileIndex> added;
    added.reserve(static_cast<std::size_t>(board.digitCount()));
    for (const TileIndex index : board.tileIndices()) {
        if (board.tile(index).isPlayable())
            added.push_back(board.append(board.tile(index)));
    }
    return added;
}

} // namespace quarvel::rules
