/*
 * Lets input fall into animations that are still running and checks that the board, the save and
 * the touches agree afterwards. The first test plays seeded random input on thin boards, lets
 * everything come to rest, and compares the screen with the record that suspending writes. The
 * others each aim at one overlap: a second move during the last flight, a restart during a move,
 * the back key during a press, and a notification during a question.
 */
#include "board/play.h"

namespace quarvel::test {
namespace {

/// Few digits and many goals in thin rows, so that random taps make pairs, flights and collapses.
std::string thinBoard(rules::Random& random) {
    std::string cells;
    std::string former;
    for (int cell = 0; cell < 9 * 9; ++cell) {
        // The first and last cell of a row always get a digit, 5 three times out of four, so no
        // row starts out empty. Six of the eight inner choices are cleared cells.
        const bool isEdge = cell % 9 == 0 || cell % 9 == 8;
        cells += isEdge ? random.pick(std::string("5551")) : random.pick(std::string("000000b5"));
        // A cleared cell needs its former digit in the level string: "5000b0005" adds six 2s here.
        former += cells.back() == '0' ? "2" : "";
    }
    return cells + "||" + former;
}

/// Taps as no patient player would: on tiles that move, and on buttons that are fading.
void actRashly(Play& play, rules::Random& random) {
    // Draws a number only when something is found, so what the screen shows also steers the random
    // sequence that follows.
    const auto tapAny = [&](const Query& query) {
        if (const auto found = play.findAll(query); !found.empty())
            play.tap(random.pick(found).center());
    };
    // Out of 40 draws, 28 tap tiles, 7 a button, 2 answer a question and close the item bar, and 3
    // cancel and scroll.
    const int action = random.below(40);
    if (action < 28) {
        auto tiles = play.findAll(frame(numeros1Sheet));
        // Cleared digits stay on the stage as faint tiles; they are dropped so that the taps go to
        // live ones.
        std::erase_if(tiles, [](const StageObject& tile) { return tile.alpha < 0.5f; });
        // The extra 1 keeps the bound above zero when no tile is left. With five tiles, a start of
        // 4 gives one tap and a start of 5 none.
        const auto first = static_cast<std::size_t>(random.below(static_cast<int>(tiles.size()) + 1));
        for (std::size_t next = first; next < std::min(first + 2, tiles.size()); ++next)
            play.tap(tiles[next].center());
    } else if (action < 35) {
        tapAny(frame(bttnsSheet));
    } else if (action < 37) {
        tapAny(text(random.below(4) == 0 ? "Add" : "Cancel"));
        tapAny(global(GlobalFrame::closeItemBar));
    } else {
        tapAny(text("Cancel"));
        play.wheel({384, 500}, random.uniform(-200, 200));
    }
    // Two of the six choices are 0, so about every third action is followed by the next with no
    // time between.
    play.wait(1ms * random.pick(std::array{0, 0, 30, 90, 250, 450}));
}

void putEverythingAway(Play& play) {
    // Moves and flights have to end first, as a question or a bar could otherwise still be on its
    // way.
    play.wait(8s);
    for (const Query& button : {text("Cancel"), global(GlobalFrame::closeItemBar)}) {
        if (play.sees(button))
            play.press(button);
    }
    // A ring left over would let the closing tap of the test play a pair or take the ring off
    // instead of setting it.
    if (play.sees(selectionRing))
        play.tap(selectionRing);
}

TEST(Overlap, RashInputLeavesTheScreenTheSaveAndTheInputInOrder) {
    int boardsChecked = 0;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        // The same generator deals the board and then picks the actions, so one seed repeats a
        // whole run.
        rules::Random random(seed);
        Play play({.mode = Mode::dynamic, .board = thinBoard(random), .adds = 2});
        for (int action = 0; action < 70; ++action)
            actRashly(play, random);
        putEverythingAway(play);
        // Suspending brings the record up to date with the screen before the two are compared.
        play.suspend();
        play.resume();
        // A run may end with no saved board, which leaves nothing to compare; the count after the
        // loop demands that at least five of the eight runs had one.
        if (play.savedBoard().empty())
            continue;
        ++boardsChecked;

        EXPECT_EQ(play.shownBoard(), play.savedCells());
        const std::vector<Vec2> cells = play.cells();
        // Cells nine apart are neighbours in a column. A collapse cut short would leave a gap
        // other than 62 between two rows.
        for (std::size_t cell = 9; cell < cells.size(); ++cell)
            ASSERT_NEAR(cells[cell].y - cells[cell - 9].y, 62, 0.01) << "cell " << cell;
        EXPECT_GE(play.savedBoard()["adds"], 0);
        EXPECT_GE(play.app().sceneVariables.bombs, 0);
        EXPECT_GE(play.app().sceneVariables.swaps, 0);
        // thinBoard() deals only 1s and 5s as digits, so one of these is a tile that can be
        // selected.
        play.tapCell(static_cast<int>(play.shownBoard().find_first_of("15")));
        EXPECT_TRUE(play.sees(selectionRing)) << "input stays blocked";
    }
    EXPECT_GE(boardsChecked, 5);
}

TEST(Overlap, InputReturnsWithTheLastGoalButOneAndAMoveMayFollowAtOnce) {
    // The 5s send seven of the eight goals flying, so the counter shows 2 while the last of the
    // seven is under way. By then the first row is gone, and cells 0 and 2 are the 3s around the
    // remaining b.
    Play play({.mode = Mode::dynamic, .board = "5bcdefgh53b3121212466"});
    const Query oneUnderWay = text("2").within(play.find(image("backGem.png")).bounds);
    play.tapPair(0, 8);
    play.waitFor(oneUnderWay);
    play.tapPair(0, 2);
    play.wait(3s);
    EXPECT_EQ(play.shownBoard(), "000121212466");
    EXPECT_TRUE(play.sees(text("0").within(play.find(image("backGem.png")).bounds)));
}

TEST(Overlap, NothingOfAMoveReachesTheBoardOfARestart) {
    // Sixteen goals between the 5s keep flights going long after the restart. Level 2 is used
    // because level 1 has a tip that limits the touches.
    Play play({.mode = Mode::dynamic,
               .board = "5" + std::string(16, 'b') + "5" + "33",
               .preferences = {{"lastLevel2", 2}, {"score2", 10}}});
    play.tapPair(0, 17);
    play.key("back");
    play.wait(310ms);
    play.tap(global(GlobalFrame::restart));
    play.wait(410ms);
    const std::string fresh = play.shownBoard();
    const std::vector<std::string> texts = play.texts();

    // Sounds up to the restart are dropped; from here on a sound, a changed cell or a changed text
    // could only come from the old move.
    play.sounds();
    play.wait(5s);
    EXPECT_THAT(play.sounds(), testing::IsEmpty());
    EXPECT_EQ(play.shownBoard(), fresh);
    EXPECT_EQ(play.texts(), texts);
    EXPECT_THAT(texts, testing::Contains("10"));
    play.tapCell(static_cast<int>(fresh.find_first_of("123456789")));
    EXPECT_TRUE(play.sees(selectionRing));
}

TEST(Overlap, TheBackKeyDropsAHeldButton) {
    Play play({.board = "1234"});
    const Vec2 add = play.find(item(ItemFrame::add)).center();
    play.down(add);
    play.key("back");
    play.wait(1s);
    // Letting go over the button after the back key must not count as a press, so the board stays
    // as it was. The full press further down shows that the button still works.
    play.up(add);
    play.key("back");
    play.wait(1s);
    EXPECT_EQ(play.shownBoard(), "1234");
    play.press(item(ItemFrame::add));
    EXPECT_EQ(play.shownBoard(), "12341234");
}

TEST(Overlap, TheAddQuestionDoesNotFollowANotificationIntoTheMenu) {
    // The 5s can still be paired and the button asks first; on "1234", which has no pair, it adds
    // at once.
    Play play({.board = "551234"});
    play.press(item(ItemFrame::add));
    ASSERT_TRUE(play.sees(text("Cancel")));
    play.app().notification({});
    play.waitForScene("menu");
    EXPECT_FALSE(play.sees(text("Cancel")));
}

} // namespace
} // namespace quarvel::test
