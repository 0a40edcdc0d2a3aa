// Looking for pairs that can be played.
#pragma once

#include "rules/board.h"

#include <optional>
#include <vector>

namespace quarvel::rules {

struct Pair {
    TileIndex first = 0; ///< the earlier one in reading order
    TileIndex second = 0;

    bool operator==(const Pair&) const = default;
};

/// The pair that a hint shows, or nothing when the board is out of moves. The search takes the reading
/// order, then the columns, the diagonals down to the right and those down to the left, in linear time.
std::optional<Pair> checkForSolution(const Board& board);

struct OpenPair {
    Pair tiles;
    bool collectsGoal = false;
};

/// Every pair that can be played, each once.
std::vector<OpenPair> openPairs(const Board& board);

} // namespace quarvel::rules
