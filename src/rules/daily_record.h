// The days and gems won in the daily challenge, as kept in "dailyJson.json", and the series of gems.
#pragma once

#include "rules/date.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quarvel::rules {

/// Gems are numbered from 1, and each month awards one block of four.
inline constexpr int gemCount = 44;
inline constexpr int gemsPerMonth = 4;

/// A gem's place in its block, 1 to 4.
constexpr int gemSlot(int gem) {
    return (gem - 1) % gemsPerMonth + 1;
}

/// The gem before another in the series, which is a ring.
constexpr int previousGem(int gem) {
    return gem == 1 ? gemCount : gem - 1;
}

/// One month's wins, both lists in the order won.
struct DailyMonth {
    std::vector<int> days;
    std::vector<int> gems;

    bool operator==(const DailyMonth&) const = default;
};

/// Where a win leaves the series.
struct DailyWin {
    int gemIndex = 1;
    /// "There was an increment": the win was played for the gem before `gemIndex`.
    bool huboIncremento = false;
};

class DailyRecord {
public:
    /// Ignores whatever has the wrong shape and keeps the rest. A month whose list of days is damaged keeps
    /// its gems, and counts as played, as does every month of a year that is damaged as a whole.
    static DailyRecord fromJson(std::string_view json);
    /// Whether the text has the shape of a record: years that hold nothing but lists.
    static bool isWellFormed(std::string_view json);
    std::string toJson() const;

    bool empty() const { return months_.empty(); }
    /// Empty lists for a month without a win, and no days for a month whose list of days was damaged.
    const DailyMonth& month(int year, int month) const;
    bool isSolved(const Date& date) const;
    /// Whether the calendar can go back from a month: it looks as far as January three years before.
    bool hasWinsBefore(int year, int month) const;

    /// Adds the day. The month's 1st, 3rd, 10th and 24th win award the current gem, and the 2nd, 9th and
    /// 23rd move the series on. A day that is solved already changes nothing.
    DailyWin addWin(const Date& date, int gemIndex);
    /// Adds the day and leaves the gems alone.
    void markSolved(const Date& date);

    /// The current gem for a start on `today`: until a new month's first win, the first gem of the block
    /// after that of the last month played up to today. A daily board saved today keeps the gem it was begun
    /// for, and so does a start in a month that has been played, in a year whose record is damaged, or before
    /// every month played and every damaged year. Months after today, left by a clock that was ahead, hold
    /// nothing back, and neither do damaged years after today's.
    int gemAfterMonthChange(const Date& today, int gemIndex, bool hasBoardOfToday) const;
    /// The gem that a win of the day is played for. The first win of a month before every month played, with
    /// a clock that is behind, takes the next block: the series has moved on since those months.
    int gemForWin(const Date& date, int gemIndex) const;
    /// Where the series stood after the wins of the last month in the calendar that holds a gem; nothing
    /// when no month does.
    std::optional<int> gemIndexAfterLastMonth() const;

    bool operator==(const DailyRecord&) const = default;

private:
    using YearMonth = std::pair<int, int>;
    using Months = std::map<YearMonth, DailyMonth>;

    bool hasMonthsIn(int year) const;
    bool hasLostYearBefore(int year) const;
    /// Whether the series has come past the first gem of the block, or a month holds a gem of it from this
    /// round of the series.
    bool isBlockUsed(int gemIndex) const;

    /// Only months that have been played: a month's days may be missing when their list was damaged.
    Months months_;
    /// Years whose record was damaged, so that it is not known which of their months have been played. None
    /// of them has a month in `months_`.
    std::set<int> lostYears_;
};

} // namespace quarvel::rules
