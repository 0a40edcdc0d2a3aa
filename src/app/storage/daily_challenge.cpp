/*
 * Ties the daily record to one fixed day and to the gem index in the shared progress. beginDay()
 * has to come first: before it, wins are not counted, nothing is saved, and the gem to play is
 * simply the current index.
 */
#include "app/storage/daily_challenge.h"

#include "app/progress.h"
#include "app/storage/save_files.h"
#include "platform/calendar.h"
#include "rules/saved_board.h"

#include <utility>

namespace quarvel {

void DailyChallenge::beginDay() {
    if (dateToPlay_)
        return;
    const std::string stored = saves_.loadTable(dailyFile).value_or("{}");
    if (!rules::DailyRecord::isWellFormed(stored))
        saves_.keepDamaged(dailyFile, "not all of it is days and gems");
    dailyJson = rules::DailyRecord::fromJson(stored);
    const rules::Date today = calendar_.today();
    dateToPlay_ = today;

    const std::optional<std::string> boardDate =
        rules::readSavedDate(saves_.loadTable(boardFile(rules::Mode::daily)).value_or("{}"));
    const bool hasBoardOfToday = boardDate == rules::dateStamp(today);
    // A lost index is rebuilt before the month change, which takes the index as its input.
    if (std::exchange(isGemIndexLost_, false))
        progress_.gemIndex = dailyJson.gemIndexAfterLastMonth().value_or(progress_.gemIndex);
    progress_.gemIndex = dailyJson.gemAfterMonthChange(today, progress_.gemIndex, hasBoardOfToday);
    // Dropped only after the month change has been told about it. A board without a readable date
    // is left alone.
    if (boardDate && !hasBoardOfToday)
        saves_.clearBoard(rules::Mode::daily);
}

void DailyChallenge::addWin() {
    if (!dateToPlay_)
        return;
    // Uses the fixed day, so a win after midnight counts for the day the challenge began.
    const rules::DailyWin win = dailyJson.addWin(*dateToPlay_, progress_.gemIndex);
    progress_.gemIndex = win.gemIndex;
    huboIncremento = win.huboIncremento;
}

int DailyChallenge::gemToPlay() const {
    return dateToPlay_ ? dailyJson.gemForWin(*dateToPlay_, progress_.gemIndex) : progress_.gemIndex;
}

void DailyChallenge::save() {
    if (dateToPlay_)
        saves_.saveTable(dailyFile, dailyJson.toJson());
}

} // namespace quarvel
