/*
 * Plays the plane scene alone, above all the flight that carries a won level into the next. The
 * flight is followed by polling the stage objects until the plane has come and gone, and the board
 * is checked at set times after that. Other tests cover daily play, diamonds, points and the
 * clock.
 */
#include "no_incluir/earlier_play.h"
#include "platform/calendar.h"

namespace quarvel::test {
namespace {

using testing::Contains;
using testing::Not;

const Query plane{"a plane",
                  [](const StageObject& object) { return object.image.find("avion") != std::string::npos; }};

/// Where the plane is in each frame, from its start until it has gone.
std::vector<Vec2> watchFlight(Play& play) {
    std::vector<Vec2> places;
    // The condition doubles as the recorder: each poll adds the plane's centre. It ends only when
    // no plane is found and at least one place was noted, so the time before take-off does not
    // count as the end.
    EXPECT_TRUE(play.waitUntil([&] {
        const std::vector<StageObject> objects = play.objects();
        const auto found = std::find_if(objects.begin(), objects.end(), plane.matches);
        if (found != objects.end())
            places.push_back(found->center());
        return found == objects.end() && !places.empty();
    }));
    return places;
}

TEST(PlaneScene, ThePlaneLoopsIntoTheNextLevelAlsoPastDynamicsLast) {
    // One level before the last, so that this win leads to the last number while the board is
    // still "11".
    Play play(earlierSetup(planeScene,
                           {.mode = Mode::dynamic, .preferences = {{"lastLevel2", lastDynamicLevel - 1}}}));
    ASSERT_EQ(play.shownBoard(), "11");
    // Spends a hint before the win, so the 2 on the badge later shows that the count is carried
    // into the next level.
    play.press(item(ItemFrame::hint));
    play.tapPair(0, 1);

    const std::vector<Vec2> places = watchFlight(play);
    const Rect screen = play.app().screen.visible;
    EXPECT_LT(places.front().x, screen.left - 150);
    EXPECT_GT(places.back().x, screen.right + 150);
    // A straight flight would have x rising from frame to frame. The plane loops, so somewhere it
    // must move back.
    EXPECT_FALSE(
        std::is_sorted(places.begin(), places.end(), [](Vec2 one, Vec2 other) { return one.x < other.x; }));
    EXPECT_GT(play.findAll(frame(confettiSheet)).size(), 20u);
    EXPECT_TRUE(play.sees(textContaining(std::to_string(lastDynamicLevel))));

    play.wait(1400ms);
    // Measured from the end of the flight: at 1400 ms the old board is gone and the new one not
    // yet there, at 1800 ms it is.
    EXPECT_EQ(play.shownBoard(), "");
    play.wait(400ms);
    EXPECT_EQ(play.shownBoard(), "11");
    EXPECT_TRUE(play.sees(text(std::to_string(lastDynamicLevel))));
    EXPECT_FALSE(play.sees(frame(confettiSheet)));
    EXPECT_EQ(play.badgeOf(ItemFrame::hint), 2);
    EXPECT_THAT(play.sounds(), Not(Contains("winClassic")));
}

TEST(PlaneScene, AClearedDailyBoardWinsNothingButLeavesTheWayToTheMenu) {
    Play play(earlierSetup(planeScene, {.mode = Mode::daily}));
    play.playPair(0, 1);
    EXPECT_FALSE(play.sees(outOfMovesNotice));
    play.wait(8s);
    // The progress stays at level 1, and no notice of missing moves appears either.
    EXPECT_EQ(play.app().myModule.progress.lastLevel[Mode::daily], 1);
    play.chooseInSettings(GlobalFrame::home);
    EXPECT_EQ(play.scene(), "menu");
}

TEST(PlaneScene, ADiamondVanishesWithItsSilentRowAndStillCounts) {
    Play play(earlierSetup(planeScene, {.mode = Mode::daily,
                                        .board = "5aaaaaaa5"
                                                 "11a"}));
    // The fives at both ends of the first row clear its seven diamonds, and the row collapses. The
    // diamond in "11a" is the one left on the board.
    play.tapPair(0, 8);
    play.wait(1100ms);
    EXPECT_EQ(play.findAll(image("diamond.png")).size(), 2u) << "on the counter and on the board";
    play.waitFor(image("starLittleLight.png"));
    EXPECT_TRUE(play.sees(text("1").within(play.find(image("backDiamond.png")).bounds)));
    EXPECT_THAT(play.sounds(), Not(Contains("lineUp")));
}

TEST(PlaneScene, ADailyWinMarksTheDayAndAwardsNoGem) {
    Play play(earlierSetup(planeScene, {.mode = Mode::daily, .board = "5a512"}));
    play.tapPair(0, 2);
    play.waitFor(image("well_done1.png"));
    // The comparison covers the whole month, so besides day 5 every other field must have its
    // default, an awarded gem included.
    EXPECT_EQ(play.app().myModule.daily.dailyJson.month(2026, 3), (rules::DailyMonth{.days = {5}}));
}

TEST(PlaneScene, AFirstBoardKeepsTheLevelsPointsForARestartToTakeBack) {
    Play play(earlierSetup(planeScene, {.preferences = {{"score1", 30}, {"levelScore1", 12}}}));
    play.chooseInSettings(GlobalFrame::restart);
    // 30 points in all, less the 12 made in this level, leave 18.
    EXPECT_TRUE(play.sees(text("18")));
}

TEST(PlaneScene, OnlyTheSettingsShiftTheClock) {
    Play play(earlierSetup(planeScene));
    // A reference, so each comparison below reads the current value. It starts as the calendar's
    // time, not as zero, and only the twenty seconds in the settings move it.
    const std::chrono::seconds& playTime = play.app().myModule.playClock.playTime;
    const std::chrono::seconds start = play.app().platform.calendar.now();
    EXPECT_EQ(playTime, start);
    play.playPair(0, 1);
    play.wait(10s);
    EXPECT_EQ(playTime, start);

    play.key("back");
    play.wait(20s);
    play.key("back");
    play.wait(1s);
    EXPECT_EQ(playTime, start + 20s);
}

} // namespace
} // namespace quarvel::test
