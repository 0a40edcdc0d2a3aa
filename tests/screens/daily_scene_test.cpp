/*
 * Drives the calendar screen through whole sessions of the test game and checks what stands on the
 * stage: month layout, browsing limits, stars, gems and the PLAY button. Positions are measured
 * against the day cells, so dayCell serves as the ruler for the other checks. Stored records are
 * tested by stopping the game, writing dailyJson.json and starting it again. A few checks look
 * outside the calendar, at the gems in the starting scene and at the scene that PLAY opens.
 */
#include "screens/screens_game.h"

namespace quarvel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const Query todayMarker = frame(calendarSheet, CalendarFrame::today);

// The frame number on the calendar sheet is the day number itself, so day must be one that the
// shown month has.
Vec2 dayCell(const TestGame& game, int day) {
    return game.find(frame(calendarSheet, day)).center();
}

/// Starts again on the saves with another daily record, which a first start would replace.
void restartWithRecord(TestGame& game, std::string_view json) {
    // The file is written between exit and start, so the next start reads this record instead of
    // the one already in memory.
    game.exit();
    game.writeFile("dailyJson.json", json);
    game.start();
}

TEST(DailyScene, LaysAMonthOutFromSunday) {
    struct Case {
        std::string date, title, counter;
        int days, firstColumn, rows;
    };
    // The first column counts from Sunday as 0. February 2024 begins on a Thursday, column 4, and
    // 4 + 29 = 33 cells need 5 rows; August 2026 begins in column 6, and 6 + 31 = 37 cells need 6.
    const Case cases[] = {{"2026-02-10", "February 2026", "0/28", 28, 0, 4},
                          {"2024-02-29", "February 2024", "0/29", 29, 4, 5},
                          {"2026-08-01", "August 2026", "0/31", 31, 6, 6}};
    for (const Case& one : cases) {
        SCOPED_TRACE(one.title);
        const ScreensGame game({.scene = "dailyScene", .date = one.date + "T12:00:00"});
        EXPECT_TRUE(game.sees(text(one.title)) && game.sees(text(one.counter)));
        // Centres are 55 apart, with column 0 at x = 219. For February 2024 that puts day 1 at 219
        // + 4 * 55 = 439.
        EXPECT_EQ(dayCell(game, 1), (Vec2{219 + 55.0f * one.firstColumn, 374.5f}));
        EXPECT_EQ(dayCell(game, one.days).y, 374.5f + 55.0f * (one.rows - 1));
        EXPECT_FALSE(game.sees(frame(calendarSheet, one.days + 1)));
        EXPECT_EQ(game.find(todayMarker).center(), dayCell(game, std::stoi(one.date.substr(8))));
        // 27.5 is half a row, so PLAY begins 40 below the lower edge of the last week.
        EXPECT_EQ(game.find(button::playDaily).bounds.top, dayCell(game, one.days).y + 27.5f + 40);
    }
}

TEST(DailyScene, BrowsesBackToTheOldestWinAndNeverPastToday) {
    ScreensGame game({.scene = "dailyScene"});
    // m3 holds the solved days of March and g3 its gem numbers. The days are out of order here,
    // and both still count in the 2/31 below.
    restartWithRecord(game, R"({"y2025": {"m3": [9, 2], "g3": [7]}})");
    EXPECT_FLOAT_EQ(game.find(button::nextMonth).alpha, 0.3f);
    game.press(button::nextMonth);
    EXPECT_THAT(game.sounds(), IsEmpty());

    // Twelve presses lead from March 2026 to March 2025. The thirteenth must change nothing, as no
    // older month has a win.
    for (int press = 0; press < 13; ++press)
        game.press(button::previousMonth);
    EXPECT_TRUE(game.sees(text("March 2025")) && game.sees(text("2/31")));
    EXPECT_FLOAT_EQ(game.find(button::previousMonth).alpha, 0.3f);
    EXPECT_FALSE(game.sees(todayMarker));
    EXPECT_EQ(game.find(solvedStar).center(), dayCell(game, 2));
    EXPECT_THAT(gemsShown(game), ElementsAre(7));
    // This month has a row more than the one that PLAY was placed under.
    EXPECT_GT(game.find(button::playDaily).bounds.top, game.find(frame(calendarSheet, 31)).bounds.bottom);

    game.press(button::nextMonth);
    EXPECT_TRUE(game.sees(text("April 2025")));
    EXPECT_THAT(gemsShown(game), IsEmpty());
    game.press(button::playDaily);
    EXPECT_EQ(game.scene(), "game");

    // A new visit opens on the current month again, although April 2025 was the last one shown.
    game.app().setLanguage(Language::german);
    game.visit("dailyScene");
    EXPECT_TRUE(game.sees(text("März 2026")) && game.sees(text("SPIELEN")) && game.sees(todayMarker));
}

TEST(DailyScene, BadEntriesOfTheRecordCostNothingElse) {
    ScreensGame game;
    // Days 1 and 5 are the usable entries of m3, hence two stars, and gem 2 is the usable one of
    // g3. Day 5 is today, so the solved message replaces PLAY. Neither the text in m2 nor the
    // number in y2025 gives the back arrow a month to go to.
    restartWithRecord(game, R"({"y2026": {"m2": "soon", "m3": [1, 40, "x", 5], "g3": [99, 2]}, "y2025": 7})");
    EXPECT_THAT(gemsShown(game), ElementsAre(2));
    game.press(button::daily);
    EXPECT_EQ(game.findAll(solvedStar).size(), 2U);
    EXPECT_THAT(gemsShown(game), ElementsAre(2));
    EXPECT_FLOAT_EQ(game.find(button::previousMonth).alpha, 0.3f);
    EXPECT_TRUE(game.sees(text("Today's puzzle is solved!")));
    EXPECT_FALSE(game.sees(button::playDaily) || game.sees(todayMarker));
}

TEST(DailyScene, ANarrowScreenHasItsArrowsBetweenTheGridAndPlay) {
    const ScreensGame game({.window = PixelSize{380, 1000}, .scene = "dailyScene"});
    const Rect firstCell = game.find(frame(calendarSheet, 1)).bounds;
    const Rect arrow = game.find(button::previousMonth).bounds;
    EXPECT_FLOAT_EQ(firstCell.width(), 52);
    EXPECT_FLOAT_EQ(arrow.left, firstCell.left);
    EXPECT_GE(arrow.top, game.find(frame(calendarSheet, 31)).bounds.bottom);
    // With the arrows in between, PLAY keeps its distance from them and not from the last week: 30
    // below the arrow, where the wide layout leaves 40 below the grid.
    EXPECT_FLOAT_EQ(game.find(button::playDaily).bounds.top, arrow.bottom + 30);
}

} // namespace
} // namespace quarvel::test
