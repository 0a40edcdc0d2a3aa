/*
 * Plays single moves on small saved boards and on freshly dealt ones, and checks what a player
 * would notice: the selection ring, the sounds, the texts, the badges and the pictures on the
 * cells. Boards are written as level strings, in which the part after the first bar has one
 * character for each '?' and the part after the second bar one for each '0'. A short wait with a
 * check on either side pins down when a change comes. Reading the sounds also empties their list,
 * so a call that drops its result clears the way for the next check.
 */
#include "board/play.h"

namespace quarvel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Moves, OnlyLiveDigitsAreSelectedAndAMismatchMovesTheSelection) {
    Play play({.mode = Mode::dynamic, .board = "12b?05534|7|8"});
    // Cells 2 to 4 hold a goal, a lock and a cleared digit, none of which may take the ring or
    // make a sound.
    for (const int cell : {2, 3, 4})
        play.tapCell(cell);
    EXPECT_FALSE(play.sees(selectionRing));
    EXPECT_THAT(play.sounds(), IsEmpty());

    // 1 and 2 are neither equal nor add up to 10, so the second tap moves the ring from cell 0 to
    // cell 1.
    play.tapPair(0, 1);
    ASSERT_EQ(play.findAll(selectionRing).size(), 1U);
    EXPECT_EQ(play.find(selectionRing).center(), play.cells()[1]);
    EXPECT_THAT(play.sounds(), ElementsAre("tapTile", "tapTile"));

    // A second tap on the selected cell takes the ring off, and the stage must then have nothing
    // left to time.
    play.tapCell(1);
    play.wait(1s);
    EXPECT_FALSE(play.sees(selectionRing));
    EXPECT_FALSE(play.app().stage.idleTime()) << "something ticks on an untouched board";
}

TEST(Moves, APairWithoutAPathWobblesAndBlocksTouchesMeanwhile) {
    // The two 1s would match, but the 2 between them bars the way.
    Play play({.board = "12133"});
    play.tapPair(0, 2);
    EXPECT_THAT(play.sounds(), ElementsAre("tapTile", "noMatch"));
    // The block ends between 490 and 510 ms after the taps: the first tap on cell 3 is lost, the
    // second one selects it.
    play.wait(490ms);
    play.tapCell(3);
    EXPECT_FALSE(play.sees(selectionRing));
    play.wait(20ms);
    play.tapCell(3);
    EXPECT_TRUE(play.sees(selectionRing));
    EXPECT_EQ(play.shownBoard(), "12133");
}

TEST(Moves, PointsReachTheBestAtOnceAndTheScoreWithTheirBadge) {
    // 3 and 7 add up to 10 across two cleared cells and bring 4 points: the score goes from 20 to
    // 24, past the best of 22.
    Play play({.board = "30071255||44", .preferences = {{"score1", 20}, {"bestScore1", 22}}});
    play.tapPair(0, 3);
    EXPECT_THAT(play.sounds(), ElementsAre("tapTile", "tilesCombo"));
    play.wait(790ms);
    EXPECT_TRUE(play.sees(global(GlobalFrame::points4)));
    EXPECT_THAT(play.texts(), ElementsAre("1", "Level", "20", "24", "Best"));
    play.wait(20ms);
    EXPECT_THAT(play.texts(), ElementsAre("1", "Level", "24", "24", "Best"));
    EXPECT_EQ(play.shownBoard(), "00001255");
}

TEST(Moves, RowsBelowAnEmptiedOneSlideUpBeforeInputReturns) {
    // Without its 5s the first row is empty, so the nine digits of the second must end up at the
    // first row's places.
    Play play({.board = "550000000121343312||1111111"});
    const std::vector<Vec2> before = play.cells();
    play.tapPair(0, 1);
    play.sounds();
    play.wait(730ms);
    EXPECT_THAT(play.sounds(), IsEmpty());
    play.wait(310ms);
    EXPECT_THAT(play.sounds(), ElementsAre("lineUp"));
    // The slide has been heard by 1040 ms, yet this tap is still lost; the same tap 20 ms later
    // counts.
    play.tapCell(0);
    EXPECT_FALSE(play.sees(selectionRing));

    play.wait(20ms);
    EXPECT_EQ(play.cells(), std::vector(before.begin(), before.begin() + 9));
    EXPECT_EQ(play.shownBoard(), "121343312");
    play.tapCell(0);
    EXPECT_TRUE(play.sees(selectionRing));
}

TEST(Moves, GoalsFlyToTheCounterWithComboAndStreakBadgesAndLocksOpen) {
    // Five goals, b to f. The 1s take the three between them, which gives the 3x badge and leaves
    // 2 on the counter, and the lock beside them opens onto its 4.
    Play play({.mode = Mode::dynamic, .board = "1bcd1?2e2355f|4"});
    const Rect counter = play.find(image("backGem.png")).bounds;
    EXPECT_TRUE(play.sees(text("5").within(counter)));

    play.tapPair(0, 4);
    play.wait(100ms);
    EXPECT_TRUE(play.sees(image("comboObj.png")) && play.sees(image("3x.png")));
    play.wait(2s);
    EXPECT_TRUE(play.sees(text("2").within(counter)));
    EXPECT_EQ(play.shownBoard(), "0000042e2355f");
    EXPECT_FALSE(play.sees(image("b.png")));

    // The 2s take e right after a move that took goals, hence the streak.
    play.tapPair(6, 8);
    play.wait(100ms);
    EXPECT_TRUE(play.sees(image("streakObj.png")) && play.sees(image("2x.png")));
}

TEST(Moves, TheFirstLevelTipIsForNewPlayersAndGoesWithTheirFirstPair) {
    const Query tip = textContaining("add up to 10");
    EXPECT_FALSE(Play(Scenario{.preferences = {{"countAppOpen", 1}}}).sees(tip));

    // A bare setup writes no records, so this player is new; a Scenario would write preferences
    // first.
    Play play(GameSetup{.scene = "game"});
    EXPECT_TRUE(play.sees(tip));
    play.press(item(ItemFrame::hint));
    EXPECT_TRUE(play.sees(tip));
    const std::vector<int> hint = play.hintedCells();
    play.playPair(hint.at(0), hint.at(1));
    EXPECT_FALSE(play.sees(tip));
}

TEST(Moves, AnItemTipDoesNotFollowANotificationIntoTheMenu) {
    Play play({.mode = Mode::dynamic});
    play.waitFor(image("manito2.png"));
    play.app().notification({});
    play.waitForScene("menu");
    // The press has to reach the menu's button, which shows that the tip's limit on touches stayed
    // behind.
    play.press(image("dailyBttn.png"));
    EXPECT_EQ(play.scene(), "dailyScene");
}

TEST(Moves, AnItemTipShutsNoPopupInBeneathIt) {
    Play play({.mode = Mode::daily});
    ASSERT_FALSE(play.sees(image("manito2.png")));
    play.press(item(ItemFrame::add));
    EXPECT_FALSE(play.app().myModule.messageBoxes.isAnyOpen()) << "the tip was on its way";

    play.app().scenes.gotoScene(sceneName::game);
    play.wait(50ms);
    ASSERT_FALSE(play.sees(image("manito2.png")));
    // This popup is there before the tip, so it must stay beneath it and still close by its own
    // button.
    play.app().myModule.muestraPopup({"Before the tip", ""});
    play.waitFor(image("manito2.png"));
    play.wait(1s);
    play.press(text("OK"));
    play.playPair(40, 42);
    EXPECT_EQ(play.shownBoard()[40], '0');
}

TEST(Moves, AnItemTipLetsOnlyItsPairBePlayedAndGoesWithIt) {
    struct Case {
        Mode mode;
        int level;
        int secondCell;
    };
    const Query hand = image("manito2.png");
    // Cell 40 is row 4, column 4 counted from 0 (4 * 9 + 4). Its partner stands two cells on, or
    // right beside it at level 8.
    for (const Case tip :
         {Case{Mode::dynamic, 1, 42}, Case{Mode::daily, 1, 42}, Case{Mode::dynamic, 8, 41}}) {
        SCOPED_TRACE(tip.level);
        Play play({.mode = tip.mode, .preferences = {{"lastLevel2", tip.level}}});
        // While the tip stands, the back key must not open the settings, so no restart button may
        // be seen.
        play.key("back");
        play.wait(1s);
        EXPECT_NEAR(play.find(hand).center().x, play.cells()[40].x, 11);
        EXPECT_FALSE(play.sees(global(GlobalFrame::restart)));
        play.tapCell(0);
        EXPECT_FALSE(play.sees(selectionRing));

        play.playPair(40, tip.secondCell);
        EXPECT_EQ(play.shownBoard()[40], '0');
        play.chooseInSettings(GlobalFrame::restart);
        EXPECT_NE(play.shownBoard()[40], '0');
        EXPECT_FALSE(play.waitUntil([&] { return play.sees(hand); }, 1s)) << "a restart has no tip";
    }
}

} // namespace
} // namespace quarvel::test
