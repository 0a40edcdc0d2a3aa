/*
 * Tracks the best score of each period by comparing stamps. An update builds the stamps of the
 * given day with fresh and sets them against the stored ones; a stamp that differs means that the
 * period is over, and its best starts again. The reader and the writer share the same keys, and
 * the reader repairs single fields instead of refusing the record.
 */
#include "rules/high_scores.h"

#include "rules/json_fields.h"

#include <fmt/core.h>

#include <algorithm>

namespace quarvel::rules {
namespace {

/// Returns whether the score has beaten an earlier best of the same period.
template <typename Stamp>
bool updatePeriod(Stamp& stamp, int& best, const Stamp& currentStamp, int score) {
    // With a best of 500 from yesterday, a score of 120 only sets the new stamp and a best of 0. A
    // following 130 becomes the best but beats nothing, as the best was 0; a 150 after that
    // returns true.
    if (stamp != currentStamp) {
        stamp = currentStamp;
        best = 0;
        return false;
    }
    const bool isBeaten = best > 0 && score > best;
    best = std::max(best, score);
    return isBeaten;
}

} // namespace

HighScores HighScores::fresh(const Date& today) {
    // Stamping the week by its Sunday keeps it whole across a month or a year: Wednesday 1 January
    // 2025 belongs to "29|12|2024".
    const Date sunday = today.weekStart();
    return {.todayDate = fmt::format("{}|{}", today.dayOfYear(), today.year),
            .weekDate = fmt::format("{}|{}|{}", sunday.day, sunday.month, sunday.year),
            .monthDate = fmt::format("{}|{}", today.month, today.year),
            .yearDate = today.year};
}

ScorePeriod HighScores::update(int score, const Date& today) {
    const HighScores now = fresh(today);
    // The all-time best has no stamp and is not reported through the return value.
    bestEverScore = std::max(bestEverScore, score);

    // From the longest period to the shortest, which has the last word.
    ScorePeriod beaten = ScorePeriod::none;
    // Each call also brings its own period up to date, so all four have to run even when an
    // earlier one returned true. A score that beats both the year's and the day's best is reported
    // as day.
    if (updatePeriod(yearDate, yearBestScore, now.yearDate, score))
        beaten = ScorePeriod::year;
    if (updatePeriod(monthDate, monthBestScore, now.monthDate, score))
        beaten = ScorePeriod::month;
    if (updatePeriod(weekDate, weekBestScore, now.weekDate, score))
        beaten = ScorePeriod::week;
    if (updatePeriod(todayDate, todayBestScore, now.todayDate, score))
        beaten = ScorePeriod::day;
    return beaten;
}

std::optional<HighScores> readHighScores(std::string_view json) {
    const Json record = parseJson(json);
    const auto text = [&](const char* key) { return asText(field(record, key)).value_or(""); };
    // A missing, fractional or negative number reads as 0.
    const auto number = [&](const char* key) { return std::max(asInt(field(record, key)).value_or(0), 0); };

    // Text that is not JSON ends here too, since a discarded value is no object.
    if (!record.is_object() || record.empty())
        return std::nullopt;
    // A best without its day belongs to no day, and counts as that of a day gone by.
    const bool hasDay = field(record, "todayDate").is_string();
    return HighScores{.todayDate = text("todayDate"),
                      .todayBestScore = hasDay ? number("todayBestScore") : 0,
                      .weekDate = text("weekDate"),
                      .weekBestScore = number("weekBestScore"),
                      .monthDate = text("monthDate"),
                      .monthBestScore = number("monthBestScore"),
                      .yearDate = number("yearDate"),
                      .yearBestScore = number("yearBestScore"),
                      .bestEverScore = number("bestEverScore")};
}

std::string writeHighScores(const HighScores& scores) {
    return Json{{"todayDate", scores.todayDate},        {"todayBestScore", scores.todayBestScore},
                {"weekDate", scores.weekDate},          {"weekBestScore", scores.weekBestScore},
                {"monthDate", scores.monthDate},        {"monthBestScore", scores.monthBestScore},
                {"yearDate", scores.yearDate},          {"yearBestScore", scores.yearBestScore},
                {"bestEverScore", scores.bestEverScore}}
        .dump();
}

} // namespace quarvel::rules
