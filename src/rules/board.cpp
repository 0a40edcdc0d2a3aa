/*
 * Stores every tile in order of creation and never removes one; rows merely refer to runs of
 * tiles, so a collapse erases rows and leaves indices, ids and positions as they were. A tile's
 * row and column are worked out from its stored position, which is why they can be asked for after
 * the collapse. The counts follow each change made through setTile() or append(). Rows must stay
 * sorted by id, as placeOf() searches them by halves.
 */
#include "rules/board.h"

#include "rules/level_code.h"

#include <algorithm>

namespace quarvel::rules {

Board::Board(std::span<const Tile> tiles, int columns) : columns_(columns) {
    assert(columns > 0);
    for (const Tile& tile : tiles)
        append(tile);
    // A board without tiles passes -1 as the bottom place, which makes an empty range.
    collapseClearedRows(0, rowCount() - 1);
}

Result<Board> Board::fromLevelCode(std::string_view levelCode, int columns) {
    const auto tiles = readLevelCode(levelCode);
    if (!tiles)
        return Error{tiles.error()};
    return Board{*tiles, columns};
}

Board Board::restore(std::span<const Row> rows, std::span<const Tile> tiles, int rowsCreated,
                     int tilesCreated) {
    Board board;
    board.rows_.assign(rows.begin(), rows.end());
    board.rowsCreated_ = rowsCreated;
    // Tiles of rows that are gone are not handed in: they stay cleared, at position 0.
    board.tiles_.assign(static_cast<std::size_t>(tilesCreated), {.state = TileState::cleared});
    board.positions_.resize(board.tiles_.size());

    auto tile = tiles.begin();
    for (const Row& row : rows) {
        for (int column = 0; column < row.size; ++column) {
            board.setTile(row.first + column, *tile++);
            // The inverse of rowOf() and columnOf(): row 3, column 2 of nine gives 2 * 9 + 2 + 1 =
            // 21, and 20 / 9 + 1 = 3, 20 % 9 = 2.
            board.positions_[board.slot(row.first + column)] = (row.id - 1) * board.columns_ + column + 1;
        }
    }
    board.collapseClearedRows(0, board.rowCount() - 1);
    return board;
}

std::string Board::levelCode() const {
    std::vector<Tile> tiles;
    for (const TileIndex index : tileIndices())
        tiles.push_back(tile(index));
    return writeLevelCode(tiles);
}

std::optional<int> Board::placeOf(RowId row) const {
    const auto found = std::lower_bound(rows_.begin(), rows_.end(), row,
                                        [](const Row& candidate, RowId id) { return candidate.id < id; });
    if (found == rows_.end() || found->id != row)
        return std::nullopt;
    return static_cast<int>(found - rows_.begin());
}

std::optional<TileIndex> Board::tileAt(Cell cell) const {
    if (cell.place < 0 || cell.place >= rowCount() || cell.column < 0 ||
        cell.column >= rowAt(cell.place).size)
        return std::nullopt;
    return rowAt(cell.place).first + cell.column;
}

std::optional<Cell> Board::cellOf(TileIndex index) const {
    // Position 0 has to be caught here, since columnOf() would make -1 of it.
    if (!isIndex(index) || positionOf(index) == 0)
        return std::nullopt;
    const std::optional<int> place = placeOf(rowOf(index));
    if (!place)
        return std::nullopt;
    return Cell{.place = *place, .column = columnOf(index)};
}

std::vector<TileIndex> Board::tileIndices() const {
    std::vector<TileIndex> indices;
    indices.reserve(rows_.size() * static_cast<std::size_t>(columns_));
    for (const Row& row : rows_) {
        for (TileIndex index = row.first; index <= row.last(); ++index)
            indices.push_back(index);
    }
    return indices;
}

std::vector<RowId> Board::builtRows() const {
    std::vector<RowId> ids;
    for (TileIndex index = 1; index <= tilesCreated(); ++index) {
        // A row has one tile in column 0, so no id is listed twice.
        if (positionOf(index) != 0 && columnOf(index) == 0)
            ids.push_back(rowOf(index));
    }
    return ids;
}

// With three rows of nine created and four tiles in the third, this is 22 while that row stands
// and 27 once it has collapsed.
int Board::positionsUsed() const {
    const bool hasNewestRow = !rows_.empty() && rows_.back().id == rowsCreated_;
    return hasNewestRow ? positionOf(rows_.back().last()) : rowsCreated_ * columns_;
}

void Board::setTile(TileIndex index, Tile tile) {
    // The old tile must be counted out before it is overwritten.
    count(tiles_[slot(index)], -1);
    tiles_[slot(index)] = tile;
    count(tile, +1);
}

TileIndex Board::append(Tile tile) {
    const TileIndex index = tilesCreated() + 1;
    // A row that collapsed while partly filled is not continued. If row 2 went with three tiles,
    // the next tile opens row 3 with index 13 but position 19.
    if (rows_.empty() || rows_.back().size == columns_)
        rows_.push_back({.id = ++rowsCreated_, .first = index});
    Row& row = rows_.back();
    ++row.size;
    tiles_.push_back(tile);
    positions_.push_back((row.id - 1) * columns_ + row.size);
    count(tile, +1);
    return index;
}

// Both places are inclusive. The rows that stay move up in their order, so places below a
// collapsed row change and must be looked up again, while ids remain good.
std::vector<RowId> Board::collapseClearedRows(int topPlace, int bottomPlace) {
    std::vector<RowId> collapsed;
    const auto end = rows_.begin() + (bottomPlace + 1);
    auto kept = rows_.begin() + topPlace;
    for (auto row = kept; row != end; ++row) {
        if (isCleared(*row))
            collapsed.push_back(row->id);
        else
            *kept++ = *row;
    }
    rows_.erase(kept, end);
    return collapsed;
}

// Each tile goes into the first group that fits, so liveCount() never adds it twice.
void Board::count(const Tile& tile, int change) {
    if (tile.isLocked())
        lockedCount_ += change;
    else if (tile.isCollectable())
        goalCount_ += change;
    else if (tile.isPlayable())
        digitCount_ += change;
}

bool Board::isCleared(const Row& row) const {
    // The tiles of a row lie side by side in `tiles_`, so a pointer can walk them.
    const Tile* const first = &tile(row.first);
    return std::all_of(first, first + row.size, [](const Tile& tile) { return tile.isCleared(); });
}

} // namespace quarvel::rules
