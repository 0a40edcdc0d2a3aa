/*
 * Checks the helpers for text, dates and chance, and the records built on them: level files, best
 * scores by period, the calendar of daily wins with its gems, and the tile counters. Most tests
 * feed a run of calls into one record, so that a step's expected values depend on those before it.
 * Stored forms are written, read back and compared, then damaged in single fields to show what
 * survives. Dates are passed in as arguments, which keeps the results free of the clock.
 */
#include "rules/daily_record.h"
#include "rules/high_scores.h"
#include "rules/level_file.h"
#include "rules/random.h"
#include "rules/text.h"
#include "rules/tiles_locked.h"

#include <gmock/gmock.h>

#include <set>

namespace quarvel::rules {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Text, SplitKeepsEmptyPiecesAndTrimmingTakesOnlyTheEnds) {
    EXPECT_THAT(split("a||b|", "|"), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(split("", ","), ElementsAre(""));
    EXPECT_EQ(trimmed(" \t1 2\r\n"), "1 2");
    EXPECT_EQ(trimmed(" \t "), "");
}

TEST(Date, KnowsLeapYearsAndWeeksAcrossAYearsEnd) {
    // 2000 is a leap year because 400 divides it; 2100 is not, since only 100 does.
    for (const auto& [year, days] : {std::pair{2000, 29}, {2024, 29}, {2025, 28}, {2100, 28}})
        EXPECT_EQ((Date{year, 2, 1}.daysInMonth()), days);
    EXPECT_EQ((Date{2024, 12, 31}.dayOfYear()), 366);
    // Weekdays run from 1 for Sunday to 7 for Saturday, so this Saturday belongs to the week that
    // began on 27 December, and the Sunday after it starts its own.
    EXPECT_EQ((Date{2027, 1, 2}.weekday()), 7);
    EXPECT_EQ((Date{2027, 1, 2}.weekStart()), (Date{2026, 12, 27}));
    EXPECT_EQ((Date{2027, 1, 3}.weekStart()), (Date{2027, 1, 3}));
    EXPECT_FALSE((Date{2025, 2, 29}.isValid()));
    // 257 would turn into a valid month 1 if it were cut down to one byte before the check.
    EXPECT_FALSE((Date{2025, 257, 1}.isValid()));
}

TEST(Random, GivesKnownNumbersAndCoversItsRange) {
    // The shipped levels depend on this sequence.
    EXPECT_EQ(Random{0}.next(), 0xe220a8397b1dcdafU);

    Random random{7};
    std::set<int> seen;
    std::set<std::string> orders;
    // Enough draws to meet the five values, both ends included, and the 3! = 6 orders of three
    // letters.
    for (int draw = 0; draw < 200; ++draw) {
        seen.insert(random.between(-2, 2));
        std::string letters = "abc";
        random.shuffle(letters);
        orders.insert(letters);
        EXPECT_THAT(random.uniform(2, 3), testing::AllOf(testing::Ge(2), testing::Le(3)));
    }
    EXPECT_THAT(seen, ElementsAre(-2, -1, 0, 1, 2));
    EXPECT_EQ(orders.size(), 6U);
}

TEST(LevelFile, IsWrittenTrimmedAndWithoutWhiteSpace) {
    using Codes = std::vector<std::string>;
    EXPECT_EQ(*writeLevelFile({}), "[]");
    // A blank level is written as an empty string, not left out, so the levels after it keep their
    // numbers.
    EXPECT_EQ(*writeLevelFile(Codes{" 11\n", " ", "1?l|9"}), R"([{"l":"11"},{"l":""},{"l":"1?l|9"}])");
    // The quote would end the JSON string early, so it is refused and located, counting from 1.
    EXPECT_THAT(writeLevelFile(Codes{"11", "1\"1"}).error(), HasSubstr("character 2 of level 2"));

    EXPECT_THAT(*readLevelFile(R"([{"l":"11"}, {"l":"1a"}])"), ElementsAre("11", "1a"));
    EXPECT_THAT(readLevelFile(R"([{"l":"11"}, {"l":12}])").error(), HasSubstr("level 2"));
    EXPECT_FALSE(readLevelFile("[{"));
}

std::array<int, 5> bests(const HighScores& scores) {
    return {scores.todayBestScore, scores.weekBestScore, scores.monthBestScore, scores.yearBestScore,
            scores.bestEverScore};
}

TEST(HighScores, EachPeriodKeepsItsBestUntilItEnds) {
    struct Step {
        Date date;
        int score;
        ScorePeriod beaten;
        std::array<int, 5> bests;
    };
    // The result names the shortest period whose earlier best was beaten; a best of 0 does not
    // count as beaten, nor does a tie. An update that finds a period over sets its best to 0 and
    // does not enter its own score there: 10 on the 28th leaves 0 for the day. On the 29th day and
    // week are new, so 80 beats the month's 70.
    const Step steps[] = {
        {{2026, 11, 24}, 50, ScorePeriod::none, {50, 50, 50, 50, 50}},
        {{2026, 11, 24}, 50, ScorePeriod::none, {50, 50, 50, 50, 50}},
        {{2026, 11, 24}, 60, ScorePeriod::day, {60, 60, 60, 60, 60}},
        {{2026, 11, 28}, 10, ScorePeriod::none, {0, 60, 60, 60, 60}}, // Saturday of the same week
        {{2026, 11, 28}, 70, ScorePeriod::week, {70, 70, 70, 70, 70}},
        {{2026, 11, 29}, 80, ScorePeriod::month, {0, 0, 80, 80, 80}}, // Sunday
        {{2026, 12, 31}, 90, ScorePeriod::year, {0, 0, 0, 90, 90}},
        {{2026, 12, 31}, 20, ScorePeriod::none, {20, 20, 20, 90, 90}},
        {{2027, 1, 1}, 5, ScorePeriod::none, {0, 20, 0, 0, 90}}, // the week outlasts the year
    };
    HighScores scores = HighScores::fresh(steps[0].date);
    for (const Step& step : steps) {
        EXPECT_EQ(scores.update(step.score, step.date), step.beaten) << step.score;
        EXPECT_EQ(bests(scores), step.bests) << step.score;
    }
}

TEST(HighScores, StoredFormSurvivesDamageToSingleFields) {
    const std::string stored = R"({"bestEverScore":5,"monthBestScore":3,"monthDate":"3|2026",)"
                               R"("todayBestScore":1,"todayDate":"64|2026","weekBestScore":2,)"
                               R"("weekDate":"1|3|2026","yearBestScore":4,"yearDate":2026})";
    HighScores scores = readHighScores(stored).value();
    EXPECT_EQ(writeHighScores(scores), stored);
    // 5 March is day 64, and its week began on Sunday, 1 March. A score of 0 changes no best, so a
    // stamp read wrongly would show as a best reset to 0.
    scores.update(0, {2026, 3, 5});
    EXPECT_THAT(bests(scores), ElementsAre(1, 2, 3, 4, 5)) << "the stamps are those of that day";

    const char* const damaged = R"({"todayDate":"1|2026","weekDate":7,"yearBestScore":[],"bestEverScore":9})";
    EXPECT_THAT(bests(readHighScores(damaged).value()), ElementsAre(0, 0, 0, 0, 9));
    for (const char* none : {"", "{}", "[1]"})
        EXPECT_FALSE(readHighScores(none)) << none;
}

TEST(DailyRecord, AMonthOfWinsAwardsItsBlockOfFourGems) {
    DailyRecord record;
    int gem = 5;
    std::vector<int> advancedOn;
    std::vector<int> awardedOn;
    // The gem index moves on at the 2nd, 9th and 23rd win of the month, and the win after that
    // awards the new gem: 5 on day 1, 6 on day 3, 7 on day 10 and 8 on day 24.
    for (int day = 1; day <= 31; ++day) {
        const DailyWin win = record.addWin({2026, 12, day}, gem);
        gem = win.gemIndex;
        if (win.huboIncremento)
            advancedOn.push_back(day);
        if (record.month(2026, 12).gems.size() > awardedOn.size())
            awardedOn.push_back(day);

        const DailyRecord before = record;
        EXPECT_EQ(record.addWin({2026, 12, day}, gem).gemIndex, gem) << "a day counts once";
        EXPECT_EQ(record, before);
    }
    EXPECT_THAT(advancedOn, ElementsAre(2, 9, 23));
    EXPECT_THAT(awardedOn, ElementsAre(1, 3, 10, 24));
    EXPECT_THAT(record.month(2026, 12).gems, ElementsAre(5, 6, 7, 8));
    EXPECT_EQ(DailyRecord::fromJson(record.toJson()), record);

    // markSolved counts as January's first win, so the next is the second and moves the index on.
    // From 44, the last gem, it goes round to 1.
    record.markSolved({2027, 1, 1});
    EXPECT_EQ(record.addWin({2027, 1, 2}, 44).gemIndex, 1);
}

TEST(DailyRecord, TheSeriesMovesOnOncePerMonthChange) {
    const auto november = [](int gem) {
        DailyRecord record = DailyRecord::fromJson(R"({"y2026":{"m2":[1],"g2":[21]}})");
        record.addWin({2026, 11, 3}, gem);
        return record;
    };
    // Gems come in blocks of four beginning at 1, 5, 9 and so on up to 41. A new month moves on to
    // the start of the next block, from 6 or 8 alike to 9, and from 43 round to 1. Once moved, the
    // index lies outside November's block, so a second start leaves it alone.
    for (const auto& [first, current, next] : {std::tuple{5, 6, 9}, {5, 8, 9}, {9, 9, 13}, {41, 43, 1}}) {
        const DailyRecord record = november(first);
        EXPECT_EQ(record.gemAfterMonthChange({2026, 12, 1}, current, false), next);
        EXPECT_EQ(record.gemAfterMonthChange({2026, 12, 2}, next, false), next) << "a second start";
        EXPECT_EQ(record.gemAfterMonthChange({2027, 3, 2}, next, false), next) << "months without a win";
        EXPECT_EQ(record.gemAfterMonthChange({2026, 12, 1}, current, true), current) << "a board is running";
        EXPECT_EQ(record.gemAfterMonthChange({2026, 11, 30}, current, false), current) << "the same month";
        EXPECT_EQ(record.gemAfterMonthChange({2025, 1, 1}, current, false), current) << "a calendar set back";
    }
    EXPECT_EQ(DailyRecord{}.gemAfterMonthChange({2026, 12, 1}, 2, false), 2);

    // Eleven months, one block each: the series has gone round, and January's block is this round's again.
    DailyRecord aRound;
    // The months begin at gems 1, 5, 9 up to 41. Gem 1 was thus awarded in January, which must not
    // make the second start move on again.
    for (int month = 1; month <= 11; ++month)
        aRound.addWin({2026, month, 1}, 4 * month - 3);
    EXPECT_EQ(aRound.gemAfterMonthChange({2026, 12, 1}, 41, false), 1);
    EXPECT_EQ(aRound.gemAfterMonthChange({2026, 12, 2}, 1, false), 1) << "a second start";

    // Days are known here but no gems: 6, in the middle of a block, moves on, while 9, the first
    // of one, stays.
    const DailyRecord withoutGems = DailyRecord::fromJson(R"({"y2026":{"m11":[1,2]}})");
    EXPECT_EQ(withoutGems.gemAfterMonthChange({2026, 12, 1}, 6, false), 9);
    EXPECT_EQ(withoutGems.gemAfterMonthChange({2026, 12, 2}, 9, false), 9);
}

TEST(DailyRecord, BadEntriesAreIgnoredAndTheRestIsKept) {
    // From February's days 40 and 30 are out of range and the second 3 is a repeat; the order 3, 1
    // is kept. Gems outside 1 to 44 go too.
    const DailyRecord record = DailyRecord::fromJson(R"({
        "y2026": {"m1": 4, "m2": [3, 40, 30, "x", 3, null, 1], "g2": [99, 7, 0], "m13": [1], "m4": [9], "g4": 2},
        "y2025": [1], "year": {"m1": [1]}, "": 1, "y99999999999": {"m1": [1]}})");
    // A damaged list of days, or a damaged year, is known to have been played.
    EXPECT_EQ(record.toJson(), R"({"y2025":{},"y2026":{"g2":[7],"m1":[],"m2":[3,1],"m4":[9]}})");
    for (const char* none : {"", "[]", "7", "{"})
        EXPECT_EQ(DailyRecord::fromJson(none).toJson(), "{}");
}

TEST(DailyRecord, AMonthWhoseDaysWereLostAwardsNoGemTwice) {
    DailyRecord record = DailyRecord::fromJson(R"({"y2027":{"m3":"1,2,3","g3":[5,6]}})");
    int gem = 6;
    std::vector<int> advancedOn;
    // Day 4 is the first win on record. Its second would normally move the index on, but gem 6 is
    // already there, so nothing happens until the 9th on day 12 and the 23rd on day 26.
    for (int day = 4; day <= 31; ++day) {
        const DailyWin win = record.addWin({2027, 3, day}, gem);
        gem = win.gemIndex;
        if (win.huboIncremento)
            advancedOn.push_back(day);
    }
    // The two gems stand for three wins at least: the next gem comes at the tenth win that the days show.
    EXPECT_THAT(advancedOn, ElementsAre(12, 26));
    EXPECT_THAT(record.month(2027, 3).gems, ElementsAre(5, 6, 7, 8));
}

TEST(DailyRecord, TheCalendarLooksBackToJanuaryThreeYearsBefore) {
    // For March 2025 the window opens in January 2022 and closes with February 2025; the month
    // asked about does not count as before itself.
    for (const auto& [solved, canGoBack] : {std::pair{Date{2022, 1, 9}, true},
                                            {Date{2021, 12, 9}, false},
                                            {Date{2025, 2, 9}, true},
                                            {Date{2025, 3, 9}, false}}) {
        DailyRecord record;
        record.markSolved(solved);
        EXPECT_EQ(record.hasWinsBefore(2025, 3), canGoBack) << solved.year << '-' << solved.month;
    }
}

TEST(TilesLocked, CountsDownToZeroAndNoFurther) {
    TilesLocked skins;
    for (const char* expected : {"t0012222", "t0002222", "t0002222"}) {
        // The argument picks a digit after the 't', counted from 1; the third call finds it at 0
        // and changes nothing.
        skins.countDown(3);
        EXPECT_EQ(skins.text(), expected);
    }
    EXPECT_EQ(TilesLocked::parse("t0002222"), skins);
    for (const char* malformed : {"", "t002222", "t00222222", "x0022222", "t0-12222"})
        EXPECT_FALSE(TilesLocked::parse(malformed)) << malformed;
}

} // namespace
} // namespace quarvel::rules
