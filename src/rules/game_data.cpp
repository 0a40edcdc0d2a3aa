/*
 * Converts a 2048 record to and from JSON, with the grid as a JSON list in a text field of the
 * outer object. Score and grid stand or fall together when read: if either is unusable, the game
 * is dropped and the best score alone remains. A bad play time or move count merely becomes 0.
 */
#include "rules/game_data.h"

#include "rules/json_fields.h"

#include <algorithm>

namespace quarvel::rules {
namespace {

/// Beyond any real game, and low enough that play cannot overflow it.
constexpr int maxCounter = 1'000'000'000;

/// A game ends with its first goal tile, so no stored game holds one.
bool isStoredValue(int value) {
    // A power of two shares no bit with the number below it: 8 & 7 is 0, while 6 & 5 is 4 and is
    // refused. The largest value let through is 1024.
    return value == 0 || (value >= 2 && value < goalTile && (value & (value - 1)) == 0);
}

std::optional<GridValues> readPartida(const Json& record) {
    // The list is JSON text of its own inside the record.
    const Json list = parseJson(asText(field(record, "partida")).value_or(""));
    if (!list.is_array() || list.size() != gridCells)
        return std::nullopt;
    GridValues values{};
    for (std::size_t cell = 0; cell < gridCells; ++cell) {
        const auto value = asIntOrDigits(list[cell]);
        if (!value || !isStoredValue(*value))
            return std::nullopt;
        values[cell] = *value;
    }
    // Neither an empty grid nor a stuck one can be played on, so both count as no game.
    if (values == GridValues{} || isBoardStuck(values))
        return std::nullopt;
    return values;
}

std::optional<int> readCounter(const Json& record, const char* key) {
    const auto number = asIntOrDigits(field(record, key));
    return number && *number >= 0 && *number <= maxCounter ? number : std::nullopt;
}

} // namespace

bool isBoardStuck(const GridValues& values) {
    for (std::size_t cell = 0; cell < gridCells; ++cell) {
        // Looking right and down meets every pair of neighbours once. The modulo keeps cell 3, at
        // the end of a row, from being compared with cell 4, which begins the next.
        const bool matchesRight = (cell + 1) % gridSide != 0 && values[cell + 1] == values[cell];
        const bool matchesBelow = cell + gridSide < gridCells && values[cell + gridSide] == values[cell];
        if (values[cell] == 0 || matchesRight || matchesBelow)
            return false;
    }
    return true;
}

GameData readGameData(std::string_view json) {
    const Json record = parseJson(json);
    const int bestScore = readCounter(record, "bestScore").value_or(0);
    const auto score = readCounter(record, "score");
    const auto partida = readPartida(record);
    if (!score || !partida)
        return {.bestScore = bestScore};
    // The best score is raised to the running score if the record has it lower.
    return {.score = *score,
            .bestScore = std::max(bestScore, *score),
            .playTime = std::chrono::seconds{readCounter(record, "playTime").value_or(0)},
            .playMoves = readCounter(record, "playMoves").value_or(0),
            .partida = partida};
}

std::string writeGameData(const GameData& record) {
    return Json{{"score", record.score},
                {"bestScore", record.bestScore},
                {"playTime", record.playTime.count()},
                {"playMoves", record.playMoves},
                {"partida", record.partida ? Json(*record.partida).dump() : ""}}
        .dump();
}

} // namespace quarvel::rules
