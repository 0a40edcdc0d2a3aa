/*
 * Exercises the item buttons: hints, adds, bombs, swaps and the diagonal guide. The tests press a
 * button, step the clock through the animation and read back the board, the badge and the sounds.
 * Boards that must offer no pair are built from deadRows(), which an add can lengthen without
 * creating one.
 */
#include "board/play.h"

namespace quarvel::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// Rows in which no two tiles pair, in any direction.
std::string deadRows(int count) {
    std::string rows;
    // Neighbours are 1 and 2 or 3 and 4 within a row, 1 and 3 or 2 and 4 down a column, and 1 and
    // 4 or 2 and 3 on a diagonal: none equal, none making 10. An add copies the rows below
    // themselves, so use an even count with it; an odd one would put two rows of the same digits
    // together and pair them.
    for (int row = 0; row < count; ++row)
        rows += row % 2 == 0 ? "121212121" : "343434343";
    return rows;
}

TEST(Items, ButtonsStandWhereTheirModeAndTheScreenPutThem) {
    struct Case {
        Mode mode;
        PixelSize window;
        std::vector<float> x;
    };
    // Dynamic fits five buttons by closing the gap from 125 to 110, or to 90 in landscape, around
    // the centre 384; the daily row is centred on 457.
    for (const Case& row : {Case{Mode::classic, portrait, {259, 384, 509}},
                            Case{Mode::dynamic, portrait, {164, 274, 384, 494, 604}},
                            Case{Mode::daily, portrait, {332, 457, 582}},
                            Case{Mode::dynamic, landscape, {204, 294, 384, 474, 564}}}) {
        const Play play({.mode = row.mode, .window = row.window});
        std::vector<float> x;
        for (const StageObject& button : play.findAll(frame(bttnsSheet)))
            x.push_back(button.center().x);
        EXPECT_THAT(x, testing::Pointwise(testing::FloatNear(0.01f), row.x));
    }
}

TEST(Items, AddAsksWhileAPairIsLeftAndTheBackKeyCancels) {
    Play play({.mode = Mode::dynamic, .board = "55b?01|3|4", .adds = 1});
    play.press(item(ItemFrame::add));
    play.press(text("Cancel"));
    play.press(item(ItemFrame::add));
    play.key("back");
    play.wait(1s);
    EXPECT_EQ(play.badgeOf(ItemFrame::add), 1);
    // A ring proves that the board takes taps again after both cancelled questions.
    play.tapCell(0);
    EXPECT_TRUE(play.sees(selectionRing));

    play.press(item(ItemFrame::add));
    play.press(text("Add"));
    // Only the digits still standing are copied, 5, 5 and 1; the b, the ? and the 0 are not.
    EXPECT_EQ(play.shownBoard(), "55b?01551");
    EXPECT_EQ(play.badgeOf(ItemFrame::add), CounterFrame::zero);
    play.press(item(ItemFrame::add));
    EXPECT_FALSE(play.sees(text("Add")));
}

TEST(Items, OutOfMovesHintsCostNothingAndAddNeitherAsksNorRepeats) {
    Play play({.board = deadRows(12), .build = builds::google});
    play.wait(3400ms);
    EXPECT_TRUE(play.sees(outOfMovesNotice));
    play.wait(200ms);
    EXPECT_FALSE(play.sees(outOfMovesNotice));
    play.press(item(ItemFrame::hint));
    EXPECT_TRUE(play.sees(outOfMovesNotice));
    EXPECT_EQ(play.badgeOf(ItemFrame::hint), 3);

    const Vec2 add = play.find(item(ItemFrame::add)).center();
    // Ten taps in 2.5s make one add: 12 rows become 24 and not 48.
    for (int press = 0; press < 10; ++press) {
        play.tap(add);
        play.wait(250ms);
    }
    EXPECT_EQ(play.shownBoard(), deadRows(24));
    EXPECT_EQ(play.badgeOf(ItemFrame::add), 4);
    EXPECT_NEAR(play.cells().back().y, 875, 0.1) << "the board has scrolled to its end";
}

TEST(Items, ALongAddKeepsThePlayerWaitingOnlyForItsLastPage) {
    Play play({.board = deadRows(40)});
    // The add brings 360 tiles, which at 20ms each would take 7.2s. Twenty of the forty new rows
    // must stand after 0.3s, and the rest after 2.5s.
    play.tap(item(ItemFrame::add));
    play.wait(300ms);
    EXPECT_EQ(play.shownBoard().substr(0, 9 * 60), deadRows(60)) << "tiles scrolled past stand at once";
    play.wait(2200ms);
    EXPECT_EQ(play.shownBoard(), deadRows(80));
    play.tapCell(9 * 80 - 1);
    EXPECT_TRUE(play.sees(selectionRing));
}

TEST(Items, AHintScrollsToItsPairAndStaysUntilItIsTapped) {
    Play play({.board = deadRows(20) + "55", .build = builds::google});
    play.tap(item(ItemFrame::hint));
    // The hint is paid for at once but appears between 190ms and 210ms after the tap.
    play.wait(190ms);
    EXPECT_THAT(play.hintedCells(), IsEmpty());
    EXPECT_EQ(play.badgeOf(ItemFrame::hint), 2);
    play.wait(20ms);
    EXPECT_THAT(play.sounds(), ElementsAre("tapCell", "showHint"));
    EXPECT_THAT(play.hintedCells(), ElementsAre(180, 181));
    EXPECT_EQ(play.findAll(global(GlobalFrame::hintRing)).size(), 2U);

    play.wait(2s);
    play.press(item(ItemFrame::hint));
    EXPECT_EQ(play.badgeOf(ItemFrame::hint), 2);
    play.tapCell(180);
    EXPECT_THAT(play.hintedCells(), ElementsAre(181));
    play.tapCell(180);
    EXPECT_THAT(play.hintedCells(), IsEmpty());

    Play above({.board = deadRows(2) + "556565656" + deadRows(20)});
    // Scrolls past the pair's row, so the hint has to come back up to it.
    above.wheel({384, 500}, 600);
    above.wait(500ms);
    above.press(item(ItemFrame::hint));
    EXPECT_NEAR(above.cells()[18].y, 225, 0.1) << "the pair's row is the first in the window";
}

TEST(Items, ABombRemovesOneTileAndFreeOnesRunOutUntilTheNextBoard) {
    Play play({.mode = Mode::dynamic, .board = "1?212155b|3", .preferences = {{"lastLevel2", 2}}});
    play.press(item(ItemFrame::bomb));
    EXPECT_FALSE(play.sees(item(ItemFrame::add)));
    play.press(global(GlobalFrame::closeItemBar));
    EXPECT_EQ(play.badgeOf(ItemFrame::bomb), 2);

    // The other tiles keep the row in place, so cell 2 is still the same cell after the first
    // bomb.
    for (const int cell : {0, 2}) {
        play.press(item(ItemFrame::bomb));
        play.sounds();
        play.tapCell(cell);
        EXPECT_THAT(play.sounds(), ElementsAre("bum"));
        EXPECT_EQ(play.find(frame(explosionEffectSheet)).center(), play.cells()[cell]);
        play.wait(1s);
    }
    EXPECT_EQ(play.shownBoard(), "0?012155b");
    EXPECT_EQ(play.badgeOf(ItemFrame::bomb), 0);
    play.press(item(ItemFrame::bomb));
    EXPECT_FALSE(play.sees(global(GlobalFrame::closeItemBar)));

    play.chooseInSettings(GlobalFrame::restart);
    EXPECT_EQ(play.badgeOf(ItemFrame::bomb), 2);
}

TEST(Items, ASwapExchangesDifferentDigitsOnceWhateverIsTappedMeanwhile) {
    Play play({.mode = Mode::dynamic, .board = "121343b", .build = builds::google});
    play.press(item(ItemFrame::swap));
    // Two 1s: equal digits are not exchanged and both are let go, so no swap is used up.
    play.playPair(0, 2);
    EXPECT_FALSE(play.sees(selectionRing));
    play.sounds();

    play.tapPair(1, 5);
    // Tapped while the 2 and the 3 still change places. This pair must neither join in nor follow:
    // the result differs from the start in cells 1 and 5 only.
    play.tapPair(0, 3);
    play.wait(90ms);
    EXPECT_EQ(play.shownBoard(), "121343b");
    EXPECT_EQ(play.findAll(selectionRing).size(), 2U);
    play.wait(1s);
    EXPECT_EQ(play.shownBoard(), "131342b");
    EXPECT_THAT(play.sounds(), ElementsAre("tapTile", "magicShine"));
    EXPECT_EQ(play.badgeOf(ItemFrame::swap), 1);

    // Still out of moves, so adding needs no question.
    EXPECT_TRUE(play.sees(outOfMovesNotice));
    play.press(item(ItemFrame::add));
    EXPECT_EQ(play.shownBoard(), "131342b131342");
}

TEST(Items, AVideoRefillsAnEmptyItemWithoutUsingIt) {
    for (const BuildInfo& build : {builds::google, builds::web("poki")}) {
        for (const int button : {ItemFrame::hint, ItemFrame::bomb, ItemFrame::swap}) {
            SCOPED_TRACE(build.website + std::to_string(button));
            Play play({.mode = Mode::dynamic,
                       .board = "55b",
                       .hints = 0,
                       .preferences = {{"bombs", 0}, {"swaps", 0}},
                       .build = build});
            EXPECT_EQ(play.badgeOf(button), CounterFrame::refill);
            play.press(item(button));
            play.wait(4s);
            EXPECT_EQ(play.badgeOf(button), 2);
            EXPECT_THAT(play.sounds(), Contains("itemUnlocked"));
            EXPECT_THAT(play.hintedCells(), IsEmpty());
        }
    }
}

TEST(Items, FreeHintsHaveNoBadgeAndNeverRunOut) {
    Play play({.board = "55", .hints = 0});
    EXPECT_EQ(play.badgeOf(ItemFrame::hint), 0);
    play.press(item(ItemFrame::hint));
    EXPECT_THAT(play.hintedCells(), ElementsAre(0, 1));
}

TEST(Items, TheGuideFollowsScrollingAndGoesWhenTwoRowsAreLeft) {
    Play tall({.board = "556565656" + deadRows(20)});
    tall.press(item(ItemFrame::diagonals));
    // A grid of 9 by 11 has 9 + 11 - 1 = 19 diagonals one way; the two single corner cells get no
    // line, which leaves 17, doubled for the other way.
    EXPECT_EQ(tall.guideLines(), 2 * (9 + 11 - 3)) << "eleven rows are in sight";
    // The guide is hidden while the finger drags and comes back after it lifts.
    tall.down({384, 700});
    tall.move({384, 600});
    tall.wait(300ms);
    EXPECT_EQ(tall.guideLines(), 0);
    tall.up({384, 600});
    tall.wait(500ms);
    EXPECT_GT(tall.guideLines(), 0);

    Play play({.board = deadRows(2) + "55"});
    play.press(item(ItemFrame::diagonals));
    EXPECT_EQ(play.guideLines(), 2 * (9 + 3 - 3));
    EXPECT_TRUE(play.sees(item(ItemFrame::diagonalsPressed)));
    // These are the only tiles of the third row, so two rows are left.
    play.playPair(18, 19);
    play.press(item(ItemFrame::diagonals));
    EXPECT_EQ(play.guideLines(), 0);
    EXPECT_TRUE(play.sees(item(ItemFrame::diagonals)));
}

} // namespace
} // namespace quarvel::test
