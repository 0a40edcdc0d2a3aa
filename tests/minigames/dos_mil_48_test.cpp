/*
 * Plays the 2048 mini game through simulated touches, keys and clock changes, and judges it by
 * what is drawn, what sounds and what is stored. A typical test writes a record into the scene
 * variables, enters from the hub, pushes the board and reads the grid back from the tile sprites.
 * The record has to be stored before entering, because the deal starts from it, and a test that
 * enters again must first be back in the hub. Changes to the game's setup are followed by a
 * restart before they are relied on.
 */
#include "app/sheets.h"
#include "minigames/game_2048/stopwatch.h"
#include "rules/game_data.h"
#include "support/test_game.h"

#include <algorithm>

namespace quarvel::test {
namespace {

using rules::GameData;
using rules::GridValues;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 left{-60, 0};
constexpr Vec2 right{60, 0};
constexpr Vec2 up{0, -60};
constexpr Vec2 down{0, 60};

const Query backButton = frame(globalSheet, GlobalFrame::back);

/// A push to the left wins it.
const GameData nearlyWon{
    .score = 18000, .bestScore = 19000, .playTime = 100s, .playMoves = 900, .partida = {{1024, 1024}}};
/// A push to the left loses it, whichever tile comes.
const GameData nearlyLost{.score = 700,
                          .bestScore = 900,
                          .playMoves = 50,
                          .partida = {{0, 8, 16, 32, 64, 128, 256, 512, 8, 16, 32, 64, 64, 128, 256, 512}}};
// A push to the left joins the two 8s into a 16, which must not join the 16 beside it in the same
// move. The score goes from 40 to 56 and so passes the best score of 50.
const GameData underWay{.score = 40, .bestScore = 50, .playMoves = 9, .partida = {{8, 0, 8, 16}}};

/// Starts in the hub, with a stored game.
class Game2048Test : public testing::Test {
protected:
    void store(const GameData& record) { game.app().sceneVariables.dosMil48 = rules::writeGameData(record); }
    GameData stored() const { return rules::readGameData(game.app().sceneVariables.dosMil48); }

    void enter() { game.press(image("mini1.png")); }
    // Reading the sounds empties their list, so a later check hears only what follows the entry.
    void enterWith(const GameData& record) {
        store(record);
        enter();
        game.sounds();
    }

    /// Takes no time.
    void flick(Vec2 travel) {
        const Vec2 start = game.app().screen.center();
        game.down(start);
        game.move(start + travel);
        game.up(start + travel);
    }
    // The second of waiting lets the slide, the merge and the new tile finish, and after a last
    // move the result screen appear.
    void swipe(Vec2 travel) {
        flick(travel);
        game.wait(1s);
    }

    /// What the player sees on the grid.
    GridValues grid() const {
        const Rect cells = Rect::around(game.app().screen.center(), Size::square(360));
        GridValues values{};
        for (const StageObject& tile : game.findAll(frame(tiles2048Sheet).within(cells))) {
            const Vec2 place = (tile.center() - cells.topLeft()) / 90;
            values.at(static_cast<std::size_t>(place.y) * 4 + static_cast<std::size_t>(place.x)) +=
                1 << tile.frame;
        }
        return values;
    }
    long tileCount() const {
        const GridValues values = grid();
        return rules::gridCells - std::count(values.begin(), values.end(), 0);
    }

    TestGame game{{.scene = "miniScene"}};
};

TEST_F(Game2048Test, AMoveSlidesThenMergesThenBringsATileAndRefusesSwipesMeanwhile) {
    enterWith(underWay);
    EXPECT_EQ(grid(), underWay.partida);
    EXPECT_FALSE(game.sees(textContaining("Swipe")));

    // The score is already 56 right after the flick, before the tiles have finished moving.
    flick(left);
    EXPECT_EQ(game.findAll(text("56")).size(), 2U) << "the score, and the best score that it has passed";
    // This push comes while the first is still running and must be dropped; had it been obeyed,
    // the tiles would not be in the top row below.
    flick(down);
    game.wait(140ms);
    // Frame 3 is an 8: after 140 ms the old tiles are still drawn, and 50 ms later the cells read
    // 16 and 16.
    EXPECT_TRUE(game.sees(frame(tiles2048Sheet, 3)));
    game.wait(50ms);
    EXPECT_EQ(grid(), (GridValues{16, 16}));
    game.wait(200ms);
    // The third tile is the one that the move brings, and it comes only after the merge.
    EXPECT_EQ(tileCount(), 3);
    EXPECT_THAT(game.sounds(), IsEmpty());
}

// The lone 64 starts in cell 5, which is row 1, column 1, so its final cell tells the direction
// taken. A travel of 19 on both axes leaves it there, and 20 to the right sends it to cell 7. With
// -25 and 24 the longer axis wins, giving cell 4. The tie of 30 and -30 goes to the vertical axis,
// giving cell 1.
TEST_F(Game2048Test, ASwipeCountsFromTwentyUnitsAlongItsLongerAxis) {
    struct Case {
        Vec2 travel;
        std::size_t cell;
    };
    for (const auto& [travel, cell] :
         {Case{{19, -19}, 5}, Case{{20, 0}, 7}, Case{{-25, 24}, 4}, Case{{30, -30}, 1}, Case{{-5, 20}, 13}}) {
        enterWith({.score = 4, .partida = {{0, 0, 0, 0, 0, 64}}});
        swipe(travel);
        // Only this cell is checked, because a successful move also adds a tile at a place the
        // test does not know.
        EXPECT_EQ(grid()[cell], 64) << travel.x << ", " << travel.y;
        game.press(backButton);
    }
}

TEST_F(Game2048Test, OneTouchMakesOneMoveAndArrowKeysWorkOnlyInTheSimulator) {
    for (const bool isSimulator : {false, true}) {
        game.setup.build.isSimulator = isSimulator;
        game.restart();
        enterWith(underWay);
        // The finger travels 284 units in two seconds, many times the swipe threshold, and still
        // makes a single move.
        game.drag({384, 512}, {100, 512}, 2s);
        game.key("down");
        game.press(backButton);
        // Starting from 9 moves, the drag makes 10 and the key 11. The key press cannot be a push
        // without effect, since the two 16s in the top row have room below them.
        EXPECT_EQ(stored().playMoves, underWay.playMoves + (isSimulator ? 2 : 1));
    }
}

TEST_F(Game2048Test, TheScreenFollowsAWholeGameAtTheFastestPace) {
    enter();
    EXPECT_TRUE(game.sees(textContaining("Swipe")));
    const std::array pushes{left, down, right, up};
    // The limit on turns makes a game that never ends fail the check after the loop instead of
    // running on. Going through all four directions keeps the game from stalling: while the board
    // is not stuck, at least one of them moves something.
    for (std::size_t turn = 0; turn < 2000 && !game.sees(text("Game Over!")); ++turn) {
        flick(pushes[turn % pushes.size()]);
        game.wait(210ms);
        // Suspending makes the game store its state, so every turn compares the drawn grid with
        // the saved one.
        game.suspend();
        game.resume();
        // A finished game has no stored partida, so there is nothing to compare after the last
        // move.
        if (const auto saved = stored().partida) {
            ASSERT_EQ(grid(), *saved) << "turn " << turn;
        }
    }
    EXPECT_TRUE(game.sees(text("Game Over!")));
    EXPECT_TRUE(rules::isBoardStuck(grid()));
    EXPECT_FALSE(game.sees(textContaining("Swipe")));
}

TEST_F(Game2048Test, AWinShowsTheMovesAndThePlayTimeWithoutTheTimeAway) {
    enterWith(nearlyWon);
    game.setDate("2026-03-05T13:00:00");
    game.press(backButton);
    // The banked time is the stored 100 s plus the time from the deal to 13:00. The range leaves
    // up to ten seconds for getting into the game.
    const std::chrono::seconds banked = stored().playTime;
    EXPECT_GT(banked, 3690s);
    EXPECT_LE(banked, 3700s);

    game.restart();
    game.setDate("2026-03-06T09:00:00");
    // This visit adds 20 s before the suspension and 5 s after the return, hence the 25 s expected
    // below. The day spent away must not count.
    enter();
    game.setDate("2026-03-06T09:00:20");
    game.suspend();
    game.setDate("2026-03-07T09:00:00");
    game.resume();
    game.setDate("2026-03-07T09:00:05");
    game.sounds();
    swipe(left);

    EXPECT_THAT(game.texts(),
                ElementsAre("You win!", "901 moves in " + formatPlayTime(banked + 25s), "New Game"));
    EXPECT_THAT(game.sounds(), ElementsAre("drunelReward"));
    // The board is closed after the win: the 2048 stays in the first cell, and the winning move
    // has brought no further tile.
    swipe(right);
    EXPECT_EQ(grid(), (GridValues{2048}));

    game.press(text("New Game"));
    // The best score is the stored 18000 plus 2048 for the winning merge, which beats the old
    // 19000.
    EXPECT_THAT(game.texts(), ElementsAre("SCORE", "0", "BEST", "20048", "New Game"));
    EXPECT_EQ(tileCount(), 2);
}

TEST_F(Game2048Test, ALossShowsTheScoreAndItsButtonDealsAgain) {
    enterWith(nearlyLost);
    // The top row becomes 8, 16, 32 and a new tile, whose neighbours are 32 and 512. Nothing
    // merges on the way, so the score remains 700.
    swipe(left);
    EXPECT_THAT(game.texts(), ElementsAre("Game Over!", "Score: 700", "Try again"));
    EXPECT_THAT(game.sounds(), ElementsAre("negative-sound-effect"));

    game.press(text("Try again"));
    EXPECT_THAT(game.texts(), ElementsAre("SCORE", "0", "BEST", "900", "New Game"));
    swipe(left);
    swipe(right);
    // After a push to the right, every row that holds a tile has one in the last column, so a sum
    // above 0 shows that the new board takes swipes again, wherever its tiles were dealt.
    EXPECT_GT(grid()[3] + grid()[7] + grid()[11] + grid()[15], 0);
}

TEST_F(Game2048Test, AGameThatIsOverOrHasNoPointsLeavesOnlyTheBestScore) {
    for (const auto& [record, best] : {std::pair{nearlyWon, 20048}, std::pair{nearlyLost, 900}}) {
        enterWith(record);
        flick(left);
        // There is no wait after the flick, so the result has to be stored with the move itself,
        // not when its animation or the result screen is done.
        game.restart();
        EXPECT_EQ(stored(), GameData{.bestScore = best});
    }
    enter();
    game.wait(5s);
    game.press(backButton);
    // Five seconds of play without a point are dropped too; only the 900 from the loss above
    // remains.
    EXPECT_EQ(stored(), GameData{.bestScore = 900});
}

TEST_F(Game2048Test, ASuspensionBeforeTheDealOrInMidMoveLosesNothing) {
    store(underWay);
    game.tap(image("mini1.png"));
    // Stops in the short gap when the scene is up but its tiles are not dealt. Storing the empty
    // board at this moment would wipe out the saved game.
    game.wait(105ms);
    ASSERT_EQ(game.scene(), "dosMil48");
    ASSERT_EQ(tileCount(), 0);
    game.suspend();
    game.start();
    EXPECT_EQ(stored(), underWay);

    enter();
    flick(left);
    game.suspend();
    game.start();
    enter();
    // The new tile belongs to the saved state even though the suspension came before it was drawn:
    // the two 16s and that tile make three.
    EXPECT_EQ(tileCount(), 3);
    EXPECT_TRUE(game.sees(text("56")));
}

TEST_F(Game2048Test, AMalformedRecordDealsANewGameAndKeepsTheBestScore) {
    // The board cannot be used, so the score of 8 goes with it, while the best score is read
    // although it is a string.
    game.app().sceneVariables.dosMil48 = R"({"score":8,"bestScore":"512","partida":"[4096,3]"})";
    enter();
    EXPECT_EQ(tileCount(), 2);
    EXPECT_TRUE(game.sees(text("0")));
    EXPECT_TRUE(game.sees(text("512")));
}

// The delays fall at different stages of an ordinary, a winning and a losing move. Any work left
// over from the scene could still play a sound in the second after it has gone.
TEST_F(Game2048Test, LeavingAtAnyMomentOfAMoveRemovesTheSceneAndAllItsPendingWork) {
    for (const GameData& record : {underWay, nearlyWon, nearlyLost}) {
        for (const Duration delay : {0ms, 70ms, 150ms, 400ms}) {
            enterWith(record);
            flick(left);
            game.wait(delay);
            game.tap(backButton);
            game.waitForScene("miniScene");
            EXPECT_EQ(game.app().scenes.find(sceneName::dosMil48), nullptr);
            // Drops the sounds of the move and of the button, so that only late ones are caught.
            game.sounds();
            game.wait(1s);
            EXPECT_THAT(game.sounds(), IsEmpty());
        }
    }
}

TEST_F(Game2048Test, OnlyTheConfirmButtonOfTheQuestionStartsANewGame) {
    game.app().setLanguage(Language::turkish);
    enterWith(underWay);
    const auto ask = [this] {
        game.wait(1s);
        game.press(image("playNextLevelBttn.png"));
    };
    ask();
    swipe(left);
    game.key("back");
    ask();
    game.press(text("İptal"));
    game.key("back");
    // One check covers the swipe behind the question, the back key and the cancel button: a new
    // deal would have lost the 8s and the 16, and leaving the scene would have emptied the grid.
    EXPECT_EQ(grid(), underWay.partida);

    ask();
    game.press(text("Tamam"));
    EXPECT_THAT(game.texts(), ElementsAre("SCORE", "0", "BEST", "50", "Yeni Oyun"));
    EXPECT_EQ(tileCount(), 2);
}

TEST_F(Game2048Test, TheQuestionCopesWithAGameThatEndsOrIsLeftBehindIt) {
    enterWith(nearlyLost);
    game.tap(text("New Game"));
    // The swipe follows the tap at once, so the game is lost while the question is still due.
    // Confirming must then deal a new board as usual.
    swipe(left);
    game.press(text("OK"));
    EXPECT_THAT(game.texts(), ElementsAre("SCORE", "0", "BEST", "900", "New Game"));

    const Query question = text("Start a new game? This board will be lost.");
    game.tap(text("New Game"));
    game.press(backButton);
    EXPECT_TRUE(game.sees(question)) << "a tap while the first one's action is due does nothing";
    game.app().notification({});
    game.waitForScene("menu");
    EXPECT_FALSE(game.sees(question)) << "the question goes with the board";
}

TEST_F(Game2048Test, AsksForNoInterstitialWithinThreeMinutesOfAnAd) {
    game.setup.build = builds::google;
    game.restart();
    AdsModule& ads = game.app().adsModule;
    ads.loadRewardedVideo();
    // Entering and leaving after 170 s still falls within the 180 s; the further 10 s below take
    // the next game past them.
    game.wait(170s);
    int requests = 0;
    ads.afterInterstitial = [&] { ++requests; };
    enter();
    game.press(backButton);
    EXPECT_EQ(requests, 0);

    game.wait(10s);
    enterWith(nearlyLost);
    swipe(left);
    game.press(backButton);
    EXPECT_EQ(requests, 2) << "one for the loss and one for leaving";
}

TEST_F(Game2048Test, TheSoundButtonSwitchesTheSoundOfTheWholeGame) {
    enter();
    game.press(frame(soundSheet, SoundFrame::on));
    game.restart();
    EXPECT_FALSE(game.app().sceneVariables.soundIndex);
    enter();
    game.press(frame(soundSheet, SoundFrame::off));
    EXPECT_TRUE(game.sees(frame(soundSheet, SoundFrame::on)));
}

TEST_F(Game2048Test, EverythingIsInSightAndClearOfTheGridOnALowScreen) {
    game.setup.window = landscape;
    game.restart();
    enter();
    const Rect& screen = game.app().screen.visible;
    const auto cells = game.findAll(image("cell2048.png"));
    const Rect gridArea = cells[1].bounds.united(cells.back().bounds);
    for (const StageObject& object : game.objects()) {
        if (object.text) {
            // The union with the screen equals the screen only if the text does not stick out on
            // any side.
            EXPECT_EQ(screen.united(object.bounds), screen) << *object.text;
            EXPECT_FALSE(gridArea.overlaps(object.bounds)) << *object.text;
        }
    }
}

TEST_F(Game2048Test, OnANarrowScreenTheSoundButtonMakesWayForTheScoreAndTheGameOverTitle) {
    game.setup.window = PixelSize{400, 960};
    game.restart();
    game.app().setLanguage(Language::russian);
    enterWith(nearlyLost);
    const Query soundButton = frame(soundSheet);
    EXPECT_NEAR(game.find(soundButton).bounds.top, game.find(backButton).bounds.bottom + 15, 0.01);
    swipe(left);
    EXPECT_FALSE(game.sees(soundButton));
    // The button is found by its image because its label is in Russian here.
    game.press(image("playNextLevelBttn4.png"));
    EXPECT_TRUE(game.sees(soundButton));
}

TEST(PlayTime, ShowsHoursOnlyFromTheFirstOne) {
    EXPECT_EQ(formatPlayTime(59s), "00:59");
    EXPECT_EQ(formatPlayTime(3599s), "59:59");
    EXPECT_EQ(formatPlayTime(3725s), "01:02:05");
    // Hours are not turned into days and may take more than two digits.
    EXPECT_EQ(formatPlayTime(100h), "100:00:00");
}

} // namespace
} // namespace quarvel::test
