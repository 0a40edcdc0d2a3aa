// The record of a running board, as it is kept in "board<mode>.json".
#pragma once

#include "rules/board.h"
#include "rules/date.h"
#include "rules/mode.h"
#include "rules/result.h"

#include <optional>
#include <string>
#include <string_view>

namespace quarvel::rules {

/// The record of a mode that has no running board.
inline constexpr std::string_view noSavedBoard = "{}";

enum class RecordForm {
    string,     ///< The board as a level string. It comes back compact, with new indices and row ids.
    table,      ///< The older form: lists by cell. Tiles and rows keep their indices and ids.
    earlyTable, ///< The table form from before locked tiles, without their lists and `rowTableReal`.
};

/// A field that is absent here is absent from the record: each mode and each version has its own set.
struct SavedBoard {
    Board board;
    RecordForm form = RecordForm::string;
    std::optional<int> adds;
    std::optional<int> hints; ///< below 0 where hints are unlimited
    /// The dateStamp of the day that a daily board belongs to; none when the stored one cannot be read.
    std::optional<std::string> dateToPlay;
    /// The goals still on the board. Written for older readers; `board.goalCount()` is the truth.
    std::optional<int> diamondGoal;
    /// The goals at the start of the level.
    std::optional<int> realDiamondGoal;
    /// The tiles up to this one came from an earlier record. The table form writes their hidden digits as
    /// texts.
    TileIndex lastRestoredTile = 0;
};

/// How far a level has come, beside its board.
struct LevelProgress {
    int levelNumber = 1;
    int levelScore = 0;
    int adds = 0;
    int hints = 0;
    int goalsAtStart = 0;
    std::optional<Date> dateToPlay;
};

/// Day, month, year and weekday run together: "5320265" for Thursday 5 March 2026.
std::string dateStamp(const Date& date);

/// Whether no tile of the board has been cleared.
bool isUntouched(const Board& board);

/// False for a finished board, and for the untouched first level of Dynamic and Daily, which is dealt
/// afresh so that its tip shows again.
bool isWorthSaving(const Board& board, Mode mode, const LevelProgress& progress);

/// The record with the fields that the mode keeps.
SavedBoard makeSavedBoard(const Board& board, Mode mode, const LevelProgress& progress,
                          RecordForm form = RecordForm::string);

std::string writeSavedBoard(const SavedBoard& saved);

/// The most cells that a board of the mode can hold in play. Play lengthens a board only by adding numbers,
/// five times a level, and each add at most doubles the tiles that can be copied (the digits, and the locked
/// tiles that a pair can unlock into digits): so the longest level times 2 to the 5th.
int longestBoard(Mode mode);

/// Why play of the mode cannot have made the board: too long, or with a tile that none of its levels has
/// (a goal or a lock in Classic, a fruit in Daily).
std::optional<Error> checkPlayable(const Board& board, Mode mode);

/// The most of `adds` that play of the mode can have left on the board. An add copies at most the live digits
/// and the locked tiles, which may unlock into digits, and so each add at most doubles them: with `adds` left
/// the board grows to at most its tiles + those copied x (2 to the `adds` - 1), which play keeps within
/// longestBoard(mode). A damaged count thus cannot grow the board into one that the next entry would drop.
int addsWithinReach(const Board& board, Mode mode, int adds);

/// Reads any form. Holds nothing for a record without a board, and an error for one whose board is
/// malformed or longer than any mode's; a damaged count takes its default.
Result<std::optional<SavedBoard>> readSavedBoard(std::string_view json);

/// As above, and a board that play of the mode cannot have made is malformed too; damaged adds take as many
/// as are within reach.
Result<std::optional<SavedBoard>> readSavedBoard(std::string_view json, Mode mode);

/// Only the record's `dateToPlay`, whatever else it holds.
std::optional<std::string> readSavedDate(std::string_view json);

} // namespace quarvel::rules
