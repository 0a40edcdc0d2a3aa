// What a player can do to the board. Each move changes it at once and returns what happened.
#pragma once

#include "rules/board.h"

#include <optional>
#include <vector>

namespace quarvel::rules {

inline constexpr int addsPerLevel = 5;
inline constexpr int hintsPerLevel = 3;

inline constexpr int neighbourPoints = 1;
inline constexpr int pathPoints = 4;
inline constexpr int bombPoints = 1;

/// What one accepted move did to the board. The rows to destroy have already left it.
struct Move {
    int points = 0;
    /// The crossed-out tiles in tap order: two, or one for a bomb.
    std::vector<TileIndex> removed;
    /// The cells that the joining path crosses, in reading order.
    std::vector<TileIndex> path;
    /// Around the first tile, then the second: left, right, above, below.
    std::vector<TileIndex> unlocked;
    /// The goals on the path, in reading order.
    std::vector<TileIndex> collected;
    /// From the top.
    std::vector<RowId> rowsToDestroy;
    /// How many moves in a row, this one included, have collected a goal.
    int streak = 0;
};

/// Whether two different live digits are equal or add up to ten, wherever they stand.
bool tilesMatch(const Board& board, TileIndex first, TileIndex second);

/// Crosses out two tiles, or returns nothing when they do not match or no path joins them. A path runs
/// along a column, a diagonal or the reading order, over cleared cells and goals only.
std::optional<Move> checkPair(Board& board, TileIndex first, TileIndex second);

/// Crosses out one live digit; nothing is unlocked or collected.
std::optional<Move> bombTile(Board& board, TileIndex target);

/// Exchanges two live digits. Refuses equal ones, since that would change nothing.
bool swapDigits(Board& board, TileIndex first, TileIndex second);

/// Appends a copy of every live digit in reading order, and returns the new tiles.
std::vector<TileIndex> addNumbers(Board& board);

} // namespace quarvel::rules
