/*
 * Turns a saved board into a JSON record of parallel lists, and such a record back into a board.
 * Reading goes through readTables, readRows and readTiles in that order: the first checks types,
 * ranges and lengths, and the other two index the lists on the strength of those checks. The first
 * error found ends up in the Result that the caller gets. Writing walks the board's tiles in a
 * single order, so that the same entry of each list by cell describes the same cell.
 */
#include "rules/table_form.h"

#include "rules/level_code.h"

#include <fmt/core.h>

#include <algorithm>

namespace quarvel::rules {
namespace {

/// Far beyond any board that can be played; keeps a damaged count from exhausting memory.
constexpr int maxCount = 1'000'000;

/// The record's fields under their stored names. The first four lists have one entry per saved cell.
struct Tables {
    std::vector<int> indexTable;    ///< creation index
    std::vector<int> myNumberTable; ///< position
    std::vector<int> tachadosTable; ///< "crossed out": 0 for a cleared cell, else 1
    std::string valuesTable2;       ///< symbol, or the locked mark
    std::vector<int> rowTable;
    // Creation indexes of the locked tiles, paired entry by entry with valuesLocked. Both lists
    // stay empty when the record has no indexLocked.
    std::vector<int> indexLocked;
    std::vector<int> valuesLocked;
    int countCreatedNumbers = 0;
    int cuentaFilas = 0; ///< "row count": the highest row id
};

/// Reads fields one after the other and remembers the first thing wrong with them.
class FieldReader {
public:
    explicit FieldReader(const Json& record) : record_(record) {}

    const std::optional<Error>& error() const { return error_; }

    // A bad count is returned as 0, so reading can go on without a check after each field; the
    // caller finds out from error().
    int count(const char* key) {
        const auto value = asInt(field(record_, key));
        if (value && *value >= 0 && *value <= maxCount)
            return *value;
        fail(fmt::format("{} is not a whole number from 0 to {}", key, maxCount));
        return 0;
    }

    // Hands back a reference, hence the static empty list: a local one would be gone on return.
    // Callers can loop over the result without asking whether the field was a list.
    const Json& list(const char* key) {
        static const Json emptyList = Json::array();
        const Json& value = field(record_, key);
        if (value.is_array())
            return value;
        // Some encoders cannot tell an empty list from an empty object.
        if (value != Json::object())
            fail(fmt::format("{} is not a list", key));
        return emptyList;
    }

    /// Hidden digits have been stored as texts, so numbers are read in both types.
    std::vector<int> numbers(const char* key, int low, int high) {
        std::vector<int> numbers;
        // Stops at the first bad entry and leaves the list short, which is why error() has to be
        // asked before the lists are used. When high is 0 and low is 1, no number is accepted, so
        // a count of 0 goes with an empty list alone.
        for (const Json& entry : list(key)) {
            const auto value = asIntOrDigits(entry);
            if (!value || *value < low || *value > high) {
                fail(fmt::format("entry {} of {} is not a whole number from {} to {}", numbers.size() + 1,
                                 key, low, high));
                break;
            }
            numbers.push_back(*value);
        }
        return numbers;
    }

    // One character is added per entry, so a place in the string is also a place in the list. A
    // stored 7 becomes "7"; 12 becomes two characters and is refused, and an entry that is neither
    // number nor text is refused as an empty one.
    std::string symbols(const char* key) {
        std::string symbols;
        for (const Json& entry : list(key)) {
            const auto number = asInt(entry);
            const std::string text = number ? std::to_string(*number) : asText(entry).value_or("");
            if (text.size() != 1 ||
                !(isDigitSymbol(text[0]) || isGoalSymbol(text[0]) || text[0] == lockedMark)) {
                fail(fmt::format("entry {} of {} is not a tile's value", symbols.size() + 1, key));
                break;
            }
            symbols += text;
        }
        return symbols;
    }

    // Measures the stored list, not the vector read from it, which may have been cut short by a
    // bad entry.
    void requireLength(const char* key, std::size_t length) {
        if (list(key).size() != length)
            fail(fmt::format("{} has {} entries instead of {}", key, list(key).size(), length));
    }

private:
    // Keeps the first message, because later ones may merely follow from it: a bad count read as 0
    // makes the entries of its list fail too.
    void fail(std::string message) {
        if (!error_)
            error_ = Error{std::move(message)};
    }

    // Held by reference, so the record must outlive the reader.
    const Json& record_;
    std::optional<Error> error_;
};

Result<Tables> readTables(const Json& record) {
    FieldReader read(record);
    Tables tables;
    // The two counts come first because they are the upper bounds for the lists below.
    tables.countCreatedNumbers = read.count("countCreatedNumbers");
    tables.cuentaFilas = read.count("cuentaFilas");
    tables.valuesTable2 = read.symbols("valuesTable2");
    tables.indexTable = read.numbers("indexTable", 1, tables.countCreatedNumbers);
    tables.myNumberTable = read.numbers("myNumberTable", 1, tables.cuentaFilas * standardColumns);
    tables.tachadosTable = read.numbers("tachadosTable", 0, 1);
    tables.rowTable = read.numbers("rowTable", 1, tables.cuentaFilas);

    const std::size_t cells = tables.valuesTable2.size();
    for (const char* key : {"indexTable", "myNumberTable", "tachadosTable"})
        read.requireLength(key, cells);
    // Rounds up, as a partly filled row needs an id too. If a row had 9 columns, 19 cells would
    // need (19 + 8) / 9 = 3 entries.
    read.requireLength("rowTable", (cells + standardColumns - 1) / standardColumns);

    // The early form leaves both lists out when no tile is locked, so their absence is no error
    // here. A locked mark without them is refused in readTiles.
    if (record.contains("indexLocked")) {
        tables.indexLocked = read.numbers("indexLocked", 1, tables.countCreatedNumbers);
        tables.valuesLocked = read.numbers("valuesLocked", 1, 9);
        read.requireLength("valuesLocked", tables.indexLocked.size());
    }

    // These only repeat what the lists by cell say, so their shape is checked and their content is not used.
    read.count("countNumbers");
    // The count has to equal the length of valuesTable, the list by position.
    read.requireLength("valuesTable", static_cast<std::size_t>(read.count("countValuesTable")));

    if (read.error())
        return *read.error();
    return tables;
}

// Starts a row at each multiple of standardColumns. Ids and indexes must grow from row to row but
// may leave gaps, while the indexes within one row must be consecutive.
Result<std::vector<Row>> readRows(const Tables& tables) {
    std::vector<Row> rows;
    for (std::size_t cell = 0; cell < tables.indexTable.size(); ++cell) {
        if (cell % standardColumns == 0) {
            const Row row{.id = tables.rowTable[rows.size()], .first = tables.indexTable[cell]};
            if (!rows.empty() && (row.id <= rows.back().id || row.first <= rows.back().last()))
                return Error{fmt::format("row {} of rowTable is out of order", row.id)};
            rows.push_back(row);
        }
        // Taken after the push_back above, which may move the rows in memory. The size grows
        // before the checks, so that last() and the position below already count this cell: with 9
        // columns, the first cell of row 3 has position (3 - 1) * 9 + 1 = 19.
        Row& row = rows.back();
        ++row.size;
        if (tables.indexTable[cell] != row.last())
            return Error{fmt::format("entry {} of indexTable does not follow its neighbour", cell + 1)};
        if (tables.myNumberTable[cell] != (row.id - 1) * standardColumns + row.size)
            return Error{fmt::format("entry {} of myNumberTable is not its cell's position", cell + 1)};
    }
    // A short row can only be the final one, since a new row starts after standardColumns cells.
    // It must also carry the highest id and end with the highest index, so nothing was created
    // after it.
    if (!rows.empty() && rows.back().size < standardColumns &&
        (rows.back().id != tables.cuentaFilas || rows.back().last() != tables.countCreatedNumbers))
        return Error{"the partly filled row is not the last one created"};
    return rows;
}

// A locked cell shows just the mark in valuesTable2; its digit is looked up by creation index in
// the two lists of locks.
Result<std::vector<Tile>> readTiles(const Tables& tables) {
    std::vector<Tile> tiles;
    for (std::size_t cell = 0; cell < tables.valuesTable2.size(); ++cell) {
        const bool isLive = tables.tachadosTable[cell] == 1;
        if (tables.valuesTable2[cell] != lockedMark) {
            tiles.push_back({tables.valuesTable2[cell], isLive ? TileState::live : TileState::cleared});
            continue;
        }
        const TileIndex index = tables.indexTable[cell];
        // The place found in indexLocked is also the place of the digit in valuesLocked, which
        // readTables has checked to be equally long. If an index were listed twice, the first
        // entry would count.
        const auto lock = std::find(tables.indexLocked.begin(), tables.indexLocked.end(), index);
        if (!isLive)
            return Error{fmt::format("locked tile {} is marked as cleared", index)};
        if (lock == tables.indexLocked.end())
            return Error{fmt::format("locked tile {} is not in indexLocked", index)};
        const int digit = tables.valuesLocked[static_cast<std::size_t>(lock - tables.indexLocked.begin())];
        tiles.push_back({Tile::ofDigit(digit).symbol, TileState::locked});
    }
    return tiles;
}

/// Digits are stored as numbers, goals and locked tiles as texts.
Json storedValue(const Tile& tile) {
    // Locked is asked first, so that the mark is stored and not the hidden digit, which goes to
    // valuesLocked.
    if (tile.isLocked() || tile.isGoal())
        return std::string(1, tile.isLocked() ? lockedMark : tile.symbol);
    return tile.digit();
}

void writeCells(const Board& board, Json& record) {
    for (const char* key : {"indexTable", "myNumberTable", "tachadosTable", "valuesTable2", "rowTable"})
        record[key] = Json::array();
    // One entry per position, which makes the length agree with countValuesTable as readTables
    // demands. Positions without a tile, or with a cleared one, keep the 0.
    Json valuesByPosition(static_cast<std::size_t>(board.positionsUsed()), Json(0));

    for (const TileIndex index : board.tileIndices()) {
        const Tile& tile = board.tile(index);
        record["indexTable"].push_back(index);
        record["myNumberTable"].push_back(board.positionOf(index));
        record["tachadosTable"].push_back(tile.isCleared() ? 0 : 1);
        record["valuesTable2"].push_back(storedValue(tile));
        if (!tile.isCleared())
            valuesByPosition[static_cast<std::size_t>(board.positionOf(index) - 1)] = storedValue(tile);
    }
    for (const Row& row : board.rows())
        record["rowTable"].push_back(row.id);
    record["valuesTable"] = std::move(valuesByPosition);
}

// Digits of tiles up to lastRestoredTile are stored as texts, later ones as numbers. With
// lastRestoredTile at 40, a hidden 7 is written as "7" for tile 12 and as 7 for tile 41; reading
// accepts both.
void writeLocks(const Board& board, TileIndex lastRestoredTile, Json& record) {
    record["indexLocked"] = Json::array();
    record["valuesLocked"] = Json::array();
    for (const TileIndex index : board.tileIndices()) {
        if (board.tile(index).isLocked()) {
            record["indexLocked"].push_back(index);
            const int digit = board.tile(index).digit();
            record["valuesLocked"].push_back(index <= lastRestoredTile ? Json(std::to_string(digit))
                                                                       : Json(digit));
        }
    }
}

} // namespace

Json writeTableForm(const SavedBoard& saved) {
    const Board& board = saved.board;
    Json record{{"countNumbers", board.liveCount()},
                {"countCreatedNumbers", board.tilesCreated()},
                {"countValuesTable", board.positionsUsed()},
                {"cuentaFilas", board.rowsCreated()}};
    writeCells(board, record);
    // Even the early form needs these for a board with locks, which could not be read back otherwise.
    if (saved.form == RecordForm::table || board.lockedCount() > 0)
        writeLocks(board, saved.lastRestoredTile, record);
    if (saved.form == RecordForm::table)
        record["rowTableReal"] = board.builtRows();
    return record;
}

Result<Board> readTableForm(const Json& record) {
    const auto tables = readTables(record);
    if (!tables)
        return Error{tables.error()};
    const auto rows = readRows(*tables);
    if (!rows)
        return Error{rows.error()};
    const auto tiles = readTiles(*tables);
    if (!tiles)
        return Error{tiles.error()};

    // The two counts are passed along because the highest row id and index may belong to rows that
    // the lists no longer hold. An empty set of lists gets this far without an error and is turned
    // down by the test below.
    Board board = Board::restore(*rows, *tiles, tables->cuentaFilas, tables->countCreatedNumbers);
    if (board.liveCount() == 0)
        return Error{"the board has no tile to play"};
    return board;
}

} // namespace quarvel::rules
