// The board: rows of tiles that keep their identity while rows collapse and digits are added.
#pragma once

#include "rules/result.h"
#include "rules/tile.h"

#include <cassert>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quarvel::rules {

/// A tile's creation index, counted from 1. It never changes and is never used again.
using TileIndex = int;
/// A row's number in the order of creation, counted from 1. It outlasts the collapse of rows above.
using RowId = int;

inline constexpr int standardColumns = 9;

/// Where a tile stands now. Unlike indices and ids, places and columns count from 0.
struct Cell {
    int place = 0; ///< of its row among the rows still on the board, from the top
    int column = 0;

    bool operator==(const Cell&) const = default;
};

/// A row holds the `size` tiles from `first` on. Only the bottom row may be partly filled.
struct Row {
    RowId id = 0;
    TileIndex first = 0;
    int size = 0;

    TileIndex last() const { return first + size - 1; }
    bool operator==(const Row&) const = default;
};

/// Keeps the tiles, rows and counts consistent; what may be done to them is in rules/moves.h.
/// Between moves no row is wholly cleared.
class Board {
public:
    /// A board of no tiles.
    Board() = default;
    /// Lays the tiles out in reading order, with indices and row ids from 1.
    explicit Board(std::span<const Tile> tiles, int columns = standardColumns);
    static Result<Board> fromLevelCode(std::string_view levelCode, int columns = standardColumns);

    /// A board in mid-play with the identities it had: `tiles` fill `rows` in reading order. Row ids
    /// and indices ascend, and stay within the two counts.
    static Board restore(std::span<const Row> rows, std::span<const Tile> tiles, int rowsCreated,
                         int tilesCreated);

    /// The rows still on the board, as a level string.
    std::string levelCode() const;

    int columns() const { return columns_; }
    /// The rows still on the board, from the top.
    const std::vector<Row>& rows() const { return rows_; }
    int rowCount() const { return static_cast<int>(rows_.size()); }
    const Row& rowAt(int place) const { return rows_[static_cast<std::size_t>(place)]; }
    /// Nothing for a row that has collapsed.
    std::optional<int> placeOf(RowId row) const;

    /// Nothing outside the board and beyond the end of the bottom row.
    std::optional<TileIndex> tileAt(Cell cell) const;
    /// Nothing for a tile whose row has collapsed, or a number that is no tile's index.
    std::optional<Cell> cellOf(TileIndex index) const;
    /// Whether the index, which may be any number, is that of a live digit.
    bool isPlayable(TileIndex index) const { return isIndex(index) && tile(index).isPlayable(); }

    // These four also answer for a tile whose row has collapsed since the board was built.
    const Tile& tile(TileIndex index) const { return tiles_[slot(index)]; }
    RowId rowOf(TileIndex index) const { return (positionOf(index) - 1) / columns_ + 1; }
    int columnOf(TileIndex index) const { return (positionOf(index) - 1) % columns_; }
    /// The tile's number, from 1, in a grid of all rows ever created. It runs ahead of the index
    /// once a partly filled bottom row has collapsed.
    int positionOf(TileIndex index) const { return positions_[slot(index)]; }

    /// The tiles of the rows still on the board, in reading order.
    std::vector<TileIndex> tileIndices() const;
    /// Every row that the board has had since it was built or restored, collapsed ones included.
    std::vector<RowId> builtRows() const;

    /// Tiles not yet cleared: digits, goals and locked tiles.
    int liveCount() const { return digitCount_ + goalCount_ + lockedCount_; }
    int digitCount() const { return digitCount_; }
    int goalCount() const { return goalCount_; }
    int lockedCount() const { return lockedCount_; }
    /// The highest index so far.
    int tilesCreated() const { return static_cast<int>(tiles_.size()); }
    /// The highest row id so far.
    int rowsCreated() const { return rowsCreated_; }
    /// The highest position so far; a collapsed row has used up all of its own.
    int positionsUsed() const;

    /// How many moves in a row have collected a goal.
    int streak() const { return streak_; }

    // The steps that moves are made of.
    void setTile(TileIndex index, Tile tile);
    /// Continues the bottom row, or opens a new one when that is full.
    TileIndex append(Tile tile);
    /// Takes out the wholly cleared rows from one place to another and returns their ids, ascending.
    std::vector<RowId> collapseClearedRows(int topPlace, int bottomPlace);
    void setStreak(int streak) { streak_ = streak; }

private:
    bool isIndex(TileIndex index) const { return index >= 1 && index <= tilesCreated(); }
    std::size_t slot(TileIndex index) const {
        assert(isIndex(index));
        return static_cast<std::size_t>(index - 1);
    }
    void count(const Tile& tile, int change);
    bool isCleared(const Row& row) const;

    int columns_ = standardColumns;
    std::vector<Tile> tiles_;
    std::vector<int> positions_; ///< 0 for a tile that was gone before the board was restored
    std::vector<Row> rows_;
    int rowsCreated_ = 0;
    int digitCount_ = 0;
    int goalCount_ = 0;
    int lockedCount_ = 0;
    int streak_ = 0;
};

} // namespace quarvel::rules
