#include "rules/saved_board.h"

#include "rules/json_fields.h"
#include "rules/level_code.h"
#include "rules/moves.h"
#include "rules/outcome.h"
#include "rules/table_form.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace quarvel::rules {
namespace {

struct NumberField {
    const char* key;
    std::optional<int> SavedBoard::*member;
};

constexpr std::array<NumberField, 4> numberFields{{{"adds", &SavedBoard::adds},
                                                   {"hints", &SavedBoard::hints},
                                                   {"diamondGoal", &SavedBoard::diamondGoal},
                                                   {"realDiamondGoal", &SavedBoard::realDiamondGoal}}};

int longestBoardOfAnyMode() {
    int longest = 0;
    for (const Mode mode : allModes)
        longest = std::max(longest, longestBoard(mode));
    return longest;
}

Error tooLong(std::size_t cells, int longest) {
    return Error{fmt::format("{} cells, where play makes at most {}", cells, longest)};
}

Result<Board> readStringForm(const Json& record) {
    const auto levelCode = asText(field(record, "strLevel"));
    if (!levelCode)
        return Error{"strLevel is not a text"};
    // Measured before the board is built, which would cost time and memory in proportion.
    const std::size_t cells = std::min(levelCode->find(sectionMark), levelCode->size());
    if (cells > static_cast<std::size_t>(longestBoardOfAnyMode()))
        return tooLong(cells, longestBoardOfAnyMode());
    auto board = Board::fromLevelCode(*levelCode);
    if (!board)
        return Error{"strLevel: " + board.error()};
    return board;
}

std::optional<RecordForm> formOf(const Json& record) {
    if (record.contains("strLevel"))
        return RecordForm::string;
    if (record.contains("rowTable"))
        return record.contains("indexLocked") ? RecordForm::table : RecordForm::earlyTable;
    return std::nullopt;
}

/// A day stored as a number is read as its digits. One that cannot be read, or is no stamp of any day, is
/// none, as in a record without it: the board stays, since dropping it as another day's could cost the day's
/// own board, and keeping another day's costs nothing, as every daily board of a level is the same.
std::optional<std::string> dateOf(const Json& record) {
    const Json& stored = field(record, "dateToPlay");
    const auto number = asInt(stored);
    const std::optional<std::string> date = number ? std::optional(std::to_string(*number)) : asText(stored);
    // From 1 1 1000 1 to 31 12 9999 7.
    const bool isStamp = date && date->size() >= 7 && date->size() <= 9 &&
                         std::all_of(date->begin(), date->end(), [](char c) { return c >= '0' && c <= '9'; });
    return isStamp ? date : std::nullopt;
}

bool isTileOf(Mode mode, const Tile& tile) {
    switch (mode) {
    case Mode::classic: return !tile.isGoal() && !tile.isLocked();
    case Mode::dynamic: // the earlier play scenes turn its fruits into gems
        return true;
    case Mode::daily: return !tile.isGoal() || tile.symbol == gemLetter;
    }
    return false;
}

const char* modeName(Mode mode) {
    switch (mode) {
    case Mode::classic: return "Classic";
    case Mode::dynamic: return "Dynamic";
    case Mode::daily: return "Daily";
    }
    return "no mode";
}

// A count that is damaged, or that play cannot reach, is no reason to lose the board: it takes its default
// or the nearest count that play can reach. For adds on a board of a known mode, that is as many as play of
// the mode can have left on it.
void readCommonFields(const Json& record, SavedBoard& saved, std::optional<Mode> mode) {
    for (const NumberField& number : numberFields)
        saved.*number.member = asInt(field(record, number.key));
    saved.dateToPlay = dateOf(record);

    const std::optional<int> storedAdds = saved.adds;
    if (saved.adds)
        saved.adds = std::clamp(*saved.adds, 0, addsPerLevel);
    if (mode && saved.adds != storedAdds.value_or(-1))
        saved.adds = addsWithinReach(saved.board, *mode, saved.adds.value_or(addsPerLevel));
    if (saved.hints)
        saved.hints = std::min(*saved.hints, hintsPerLevel);
    if (saved.realDiamondGoal)
        saved.realDiamondGoal = std::max(*saved.realDiamondGoal, saved.board.goalCount());
}

} // namespace

int longestBoard(Mode mode) {
    return longestLevel(mode) << addsPerLevel;
}

std::optional<Error> checkPlayable(const Board& board, Mode mode) {
    if (board.tilesCreated() > longestBoard(mode))
        return tooLong(static_cast<std::size_t>(board.tilesCreated()), longestBoard(mode));
    for (const TileIndex index : board.tileIndices()) {
        const Tile tile = board.tile(index);
        if (!isTileOf(mode, tile))
            return Error{fmt::format("tile {} is {}'{}', which {} has not", index,
                                     tile.isLocked() ? "a locked " : "", tile.symbol, modeName(mode))};
    }
    return std::nullopt;
}

int addsWithinReach(const Board& board, Mode mode, int adds) {
    const std::int64_t copied = board.digitCount() + board.lockedCount();
    const auto grownTo = [&](int count) {
        return board.tilesCreated() + copied * ((std::int64_t{1} << count) - 1);
    };
    adds = std::clamp(adds, 0, addsPerLevel);
    while (adds > 0 && grownTo(adds) > longestBoard(mode))
        --adds;
    return adds;
}

std::string dateStamp(const Date& date) {
    return fmt::format("{}{}{}{}", date.day, date.month, date.year, date.weekday());
}

bool isUntouched(const Board& board) {
    return board.liveCount() == board.tilesCreated() && board.liveCount() == board.positionsUsed();
}

bool isWorthSaving(const Board& board, Mode mode, const LevelProgress& progress) {
    if (mode != Mode::classic && isUntouched(board) && progress.levelScore == 0 && progress.levelNumber == 1)
        return false;
    const bool hasNoGemLeft = mode == Mode::daily && board.goalCount() == 0;
    return !hasNoGemLeft && standing(board, mode, progress.adds) != Standing::gameOver;
}

SavedBoard makeSavedBoard(const Board& board, Mode mode, const LevelProgress& progress, RecordForm form) {
    SavedBoard saved{.board = board, .form = form, .adds = progress.adds, .hints = progress.hints};
    if (mode != Mode::classic) {
        saved.diamondGoal = board.goalCount();
        saved.realDiamondGoal = progress.goalsAtStart;
    }
    if (mode == Mode::daily && progress.dateToPlay)
        saved.dateToPlay = dateStamp(*progress.dateToPlay);
    return saved;
}

std::string writeSavedBoard(const SavedBoard& saved) {
    Json record = Json::object();
    if (saved.form == RecordForm::string)
        record["strLevel"] = saved.board.levelCode();
    else
        record = writeTableForm(saved);

    for (const NumberField& number : numberFields) {
        if (const auto& value = saved.*number.member)
            record[number.key] = *value;
    }
    if (saved.dateToPlay)
        record["dateToPlay"] = *saved.dateToPlay;
    return record.dump();
}

namespace {

Result<std::optional<SavedBoard>> readRecord(std::string_view json, std::optional<Mode> mode) {
    const Json record = parseJson(json.empty() ? noSavedBoard : json);
    if (record.is_discarded())
        return Error{"the saved board is not JSON"};
    // Some encoders cannot tell an empty object from an empty list.
    if (!record.is_object() && record != Json::array())
        return Error{"the saved board is not a JSON object"};
    const std::optional<RecordForm> form = formOf(record);
    if (!form)
        return std::optional<SavedBoard>{};

    if (const std::size_t cells = field(record, "valuesTable2").size();
        *form != RecordForm::string && cells > static_cast<std::size_t>(longestBoardOfAnyMode()))
        return tooLong(cells, longestBoardOfAnyMode());
    auto board = form == RecordForm::string ? readStringForm(record) : readTableForm(record);
    if (!board)
        return Error{board.error()};
    if (mode) {
        if (auto error = checkPlayable(*board, *mode))
            return *std::move(error);
    }
    SavedBoard saved{.board = *std::move(board), .form = *form};
    readCommonFields(record, saved, mode);
    return std::optional{std::move(saved)};
}

} // namespace

Result<std::optional<SavedBoard>> readSavedBoard(std::string_view json) {
    return readRecord(json, std::nullopt);
}

Result<std::optional<SavedBoard>> readSavedBoard(std::string_view json, Mode mode) {
    return readRecord(json, mode);
}

std::optional<std::string> readSavedDate(std::string_view json) {
    return dateOf(parseJson(json));
}

} // namespace quarvel::rules
