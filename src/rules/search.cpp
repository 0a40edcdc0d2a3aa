#include "rules/search.h"

#include <cstdlib>

namespace quarvel::rules {
namespace {

/// Reads one line of the board as if its cleared cells and goals were taken out.
class LineReader {
public:
    /// Takes the line's next tile and returns the pair that ends on it, if any.
    std::optional<OpenPair> read(TileIndex index, Tile tile) {
        if (!tile.blocksPath()) {
            passedGoal_ |= tile.isCollectable();
            return std::nullopt;
        }
        const LineReader before = *this;
        compareIndex_ = tile.isLocked() ? none : index;
        compareTile_ = tile;
        passedGoal_ = false;
        if (before.compareIndex_ == none || tile.isLocked() || !digitsMatch(before.compareTile_, tile))
            return std::nullopt;
        return OpenPair{{before.compareIndex_, index}, before.passedGoal_};
    }

private:
    static constexpr TileIndex none = 0;

    TileIndex compareIndex_ = none;
    Tile compareTile_;
    bool passedGoal_ = false;
};

// Each scan hands its pairs to `isEnough`, and stops and returns true as soon as that does.

template <typename Visitor>
bool scanReadingOrder(const Board& board, Visitor isEnough) {
    LineReader line;
    for (const Row& row : board.rows()) {
        for (TileIndex index = row.first; index <= row.last(); ++index) {
            const auto pair = line.read(index, board.tile(index));
            if (pair && isEnough(*pair))
                return true;
        }
    }
    return false;
}

/// The line from `start` that moves `across` columns with every row it goes down.
template <typename Visitor>
bool scanLine(const Board& board, Cell start, int across, Visitor isEnough) {
    LineReader line;
    int column = start.column;
    for (int place = start.place; place < board.rowCount(); ++place, column += across) {
        const Row& row = board.rowAt(place);
        if (column < 0 || column >= row.size)
            break;
        const auto pair = line.read(row.first + column, board.tile(row.first + column));
        if (pair && isEnough(*pair))
            return true;
    }
    return false;
}

template <typename Visitor>
bool scanColumns(const Board& board, Visitor isEnough) {
    for (int column = 0; column < board.columns(); ++column) {
        if (scanLine(board, {0, column}, 0, isEnough))
            return true;
    }
    return false;
}

/// Starts with the short diagonal in the top corner that they lean towards, follows the top row to the
/// other corner, and goes down that edge.
template <typename Visitor>
bool scanDiagonals(const Board& board, int across, Visitor isEnough) {
    const int edge = across > 0 ? 0 : board.columns() - 1;
    for (int offset = board.columns() - 2; offset > 0; --offset) {
        if (scanLine(board, {0, edge + offset * across}, across, isEnough))
            return true;
    }
    for (int place = 0; place < board.rowCount() - 1; ++place) {
        if (scanLine(board, {place, edge}, across, isEnough))
            return true;
    }
    return false;
}

template <typename Visitor>
bool scanStraightLines(const Board& board, Visitor isEnough) {
    return scanColumns(board, isEnough) || scanDiagonals(board, +1, isEnough) ||
           scanDiagonals(board, -1, isEnough);
}

bool shareStraightLine(const Board& board, Pair pair) {
    if (board.rowOf(pair.first) == board.rowOf(pair.second))
        return false;
    const Cell from = *board.cellOf(pair.first);
    const Cell to = *board.cellOf(pair.second);
    return from.column == to.column || std::abs(to.column - from.column) == to.place - from.place;
}

} // namespace

std::optional<Pair> checkForSolution(const Board& board) {
    std::optional<Pair> found;
    const auto takeFirst = [&](const OpenPair& pair) {
        found = pair.tiles;
        return true;
    };
    if (!scanReadingOrder(board, takeFirst))
        scanStraightLines(board, takeFirst);
    return found;
}

std::vector<OpenPair> openPairs(const Board& board) {
    std::vector<OpenPair> pairs;
    pairs.reserve(static_cast<std::size_t>(board.digitCount()));
    scanReadingOrder(board, [&](const OpenPair& pair) {
        // Such a pair is played along its straight line, whose scan lists it with the right goals.
        if (!shareStraightLine(board, pair.tiles))
            pairs.push_back(pair);
        return false;
    });
    scanStraightLines(board, [&](const OpenPair& pair) {
        pairs.push_back(pair);
        return false;
    });
    return pairs;
}

} // namespace quarvel::rules
