// The day whose challenge is played in this run, and the record of the challenges won.
#pragma once

#include "rules/daily_record.h"

#include <optional>

namespace quarvel {

class Calendar;
class SaveFiles;
struct Progress;

class DailyChallenge {
public:
    DailyChallenge(SaveFiles& saves, const Calendar& calendar, Progress& progress)
        : saves_(saves), calendar_(calendar), progress_(progress) {}

    /// Loads the record, fixes the day for the rest of the run, moves the gem series on in a new month and
    /// drops a daily board of another day. Only the first call of a run does anything.
    void beginDay();
    /// Counts a win of `dateToPlay` and moves the gem series on when that is due, in memory only.
    void addWin();
    /// The gem that the day's board is played for: the current one, or the next block's first with a clock
    /// that is behind every month played (see rules::DailyRecord::gemForWin).
    int gemToPlay() const;
    /// Writes the record, once it has been loaded.
    void save();
    /// For a gem index that was lost: beginDay() takes it from the months won instead, so that no gem that
    /// they hold is awarded again.
    void takeGemIndexFromRecord() { isGemIndexLost_ = true; }

    /// Set by beginDay(), which the developer tools never reach.
    const std::optional<rules::Date>& dateToPlay() const { return dateToPlay_; }

    rules::DailyRecord dailyJson;
    /// "There was an increment": the last win moved the gem series on. The win overlay clears it.
    bool huboIncremento = false;

private:
    SaveFiles& saves_;
    const Calendar& calendar_;
    Progress& progress_;
    bool isGemIndexLost_ = false;
    std::optional<rules::Date> dateToPlay_;
};

} // namespace quarvel
