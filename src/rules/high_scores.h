// A mode's best scores of the day, week, month, year and all time, as kept in "highScore<mode>.json".
#pragma once

#include "rules/date.h"

#include <optional>
#include <string>
#include <string_view>

namespace quarvel::rules {

enum class ScorePeriod { none, day, week, month, year };

/// Each period's best stands beside the stamp of the period that it belongs to.
struct HighScores {
    std::string todayDate; ///< "<day of the year>|<year>"
    int todayBestScore = 0;
    std::string weekDate; ///< "<day>|<month>|<year>" of the Sunday that begins the week
    int weekBestScore = 0;
    std::string monthDate; ///< "<month>|<year>"
    int monthBestScore = 0;
    int yearDate = 0;
    int yearBestScore = 0;
    int bestEverScore = 0;

    /// Today's stamps and no scores.
    static HighScores fresh(const Date& today);

    /// Takes the running score after a move. A period that has ended restarts at 0 and takes scores from
    /// the next call on. Returns the shortest period whose earlier best, if above 0, was beaten.
    ScorePeriod update(int score, const Date& today);

    bool operator==(const HighScores&) const = default;
};

/// Nothing when the text holds no record. A damaged field costs only itself, and a damaged `todayDate` the
/// day's best as well.
std::optional<HighScores> readHighScores(std::string_view json);
std::string writeHighScores(const HighScores& scores);

} // namespace quarvel::rules
