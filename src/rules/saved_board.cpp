#include "rules/saved_board.h"

#include "rules/json_fields.h"
#include "rules/outcome.h"
#include "rules/table_form.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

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

Result<Board> readStringForm(const Json& record) {
    const auto levelCode = asText(field(record, "strLevel"));
    if (!levelCode)
        return Error{"strLevel is not a text"};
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

/// A day that cannot be read is none: its board counts as one of another day.
std::optional<std::string> dateOf(const Json& record) {
    if (!record.contains("dateToPlay"))
        return std::nullopt;
    return asText(field(record, "dateToPlay")).value_or("");
}

// A count that is damaged, or that play cannot reach, is no reason to lose the board: it takes its default
// or the nearest count that play can reach.
void readCommonFields(const Json& record, SavedBoard& saved) {
    for (const NumberField& number : numberFields)
        saved.*number.member = asInt(field(record, number.key));
    saved.dateToPlay = dateOf(record);

    if (saved.adds)
        saved.adds = std::clamp(*saved.adds, 0, addsPerLevel);
    if (saved.hints)
        saved.hints = std::min(*saved.hints, hintsPerLevel);
    if (saved.realDiamondGoal)
        saved.realDiamondGoal = std::max(*saved.realDiamondGoal, saved.board.goalCount());
}

} // namespace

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

Result<std::optional<SavedBoard>> readSavedBoard(std::string_view json) {
    const Json record = parseJson(json.empty() ? noSavedBoard : json);
    if (record.is_discarded())
        return Error{"the saved board is not JSON"};
    // Some encoders cannot tell an empty object from an empty list.
    if (!record.is_object() && record != Json::array())
        return Error{"the saved board is not a JSON object"};
    const std::optional<RecordForm> form = formOf(record);
    if (!form)
        return std::optional<SavedBoard>{};

    auto board = form == RecordForm::string ? readStringForm(record) : readTableForm(record);
    if (!board)
        return Error{board.error()};
    SavedBoard saved{.board = *std::move(board), .form = *form};
    readCommonFields(record, saved);
    return std::optional{std::move(saved)};
}

std::optional<std::string> readSavedDate(std::string_view json) {
    return dateOf(parseJson(json));
}

} // namespace quarvel::rules
