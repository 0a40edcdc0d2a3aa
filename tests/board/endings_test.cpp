/*
 * Plays games to their end, won, lost or left, and checks the sounds, pictures, saved files and
 * progress that follow. Two tests replay stored solutions of shipped levels, while others start
 * from a short board on which one pair decides the game. The clock moves only by the waits of the
 * test, so the moment at which a button appears can be pinned down. Reading sounds() also empties
 * the list, so a call whose result is dropped clears the way for the next check.
 */
#include "app/texts/language.h"
#include "board/play.h"
#include "rules/moves.h"
#include "solutions/solutions.h"

namespace quarvel::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

const Query nextLevelButton = image("playNextLevelBttn4.png");

rules::Board shippedBoard(const Play& play, int id) {
    return *rules::Board::fromLevelCode(*play.app().myModule.levels.levelCode(play.setup.mode, id));
}

std::string cellsOf(const rules::Board& board) {
    const std::string levelCode = board.levelCode();
    // Without a '|' find() gives npos, and substr() then returns the whole code.
    return levelCode.substr(0, levelCode.find('|'));
}

/// Returns the points made.
int playSolution(Play& play, int id) {
    // A second board runs beside the app's: each step is made in both, and the two must agree
    // before the next one.
    rules::Board board = shippedBoard(play, id);
    const auto cellOf = [&](rules::TileIndex index) {
        const rules::Cell cell = *board.cellOf(index);
        // Solutions name tiles, while taps name cells, counted row by row from 0.
        return cell.place * board.columns() + cell.column;
    };
    int points = 0;
    for (const solutions::Step& step : solutions::winningLine(play.setup.mode, id)) {
        EXPECT_EQ(play.shownBoard(), cellsOf(board));
        if (step) {
            // The cells are looked up before checkPair() takes the pair off this board, since a
            // cleared row would shift the cells below it.
            play.playPair(cellOf(step->first), cellOf(step->second));
            points += rules::checkPair(board, step->first, step->second)->points;
        } else {
            play.press(item(ItemFrame::add));
            // An empty step is an add. Waiting 20ms for each new tile lets them all show up before
            // the next comparison.
            play.wait(20ms * rules::addNumbers(board).size());
        }
    }
    return points;
}

TEST(Endings, AStoredSolutionLeadsToTheNextLevel) {
    for (const auto& [mode, window] :
         {std::pair(Mode::classic, portrait), std::pair(Mode::dynamic, landscape)}) {
        Play play({.mode = mode, .preferences = {{"lastLevel1", 40}, {"lastLevel2", 40}}, .window = window});
        const int points = playSolution(play, 40);
        EXPECT_THAT(play.sounds(), Contains("winClassic"));
        EXPECT_TRUE(play.sees(text("On to level 41!")));
        for (const char digit : std::to_string(points))
            EXPECT_TRUE(play.sees(image(std::string("big") + digit + ".png")));

        play.waitFor(nextLevelButton);
        play.press(nextLevelButton);
        EXPECT_EQ(play.shownBoard(), cellsOf(shippedBoard(play, 41)));
        EXPECT_THAT(play.texts(), testing::IsSupersetOf({std::string("41"), std::to_string(points)}));
        EXPECT_EQ(play.badgeOf(ItemFrame::add), 5);
        EXPECT_FALSE(play.sees(nextLevelButton));
    }
}

TEST(Endings, AStoredDailySolutionLeadsThroughTheResultsToTheCalendar) {
    // The stored level 192 plays shipped board 2, and the win moves it on to 193.
    Play play({.mode = Mode::daily, .preferences = {{"lastLevel3", 192}}});
    const int gems = shippedBoard(play, 2).goalCount();
    playSolution(play, 2);
    play.waitFor(image("youDidIt1.png"));
    play.wait(1s);
    EXPECT_TRUE(play.sees(image("big" + std::to_string(gems % 10) + ".png")));
    play.press(global(GlobalFrame::wideButton));
    EXPECT_EQ(play.scene(), "dailyScene");

    // The files are read after exit(), when the finished level has left an empty board behind.
    play.exit();
    EXPECT_EQ(Json::parse(*play.readFile("dailyJson.json"))["y2026"]["m3"], Json{5});
    EXPECT_EQ(play.savedPreferences()["lastLevel3"], 193);
    EXPECT_EQ(play.savedBoard(), Json::object());
}

TEST(Endings, TheDailyWinSoundsEachOfItsStagesOnce) {
    Play play({.mode = Mode::daily, .board = "5a512"});
    play.tapPair(0, 2);
    play.waitFor(image("youDidIt1.png"));
    play.wait(1s);
    EXPECT_THAT(play.sounds(), ElementsAre("tapTile", "tilesCombo", "winDaily1", "lineUp", "winDaily2"));
}

TEST(Endings, TheWinThatWrapsTheGemSeriesShowsItsLastGem) {
    GameSetup setup =
        Play::setupFor({.mode = Mode::daily, .board = "5a512", .preferences = {{"gemIndex", 44}}});
    setup.files["dailyJson.json"] = R"({"y2026": {"m3": [1], "g3": [44]}})";
    Play play(setup);
    play.tapPair(0, 2);
    play.waitFor(image("youDidIt1.png"));
    play.wait(1s);
    // The win has already moved the index from 44 round to 1, yet the popup must show 44. The
    // search is limited to the popup's bounds, so a gem drawn elsewhere does not count.
    EXPECT_TRUE(play.sees(image("gem44.png").within(play.find(image("popupDaily2.png")).bounds)));
    EXPECT_EQ(play.app().myModule.progress.gemIndex, 1);
}

TEST(Endings, AfterTheLastFruitNothingAnswersUntilTheButtonLeadsOutOfDynamic) {
    Play play({.mode = Mode::dynamic, .board = "5bcd5", .preferences = {{"lastLevel2", 256}}});
    play.playPair(0, 4);
    play.sounds();
    for (const Query& button :
         {global(GlobalFrame::gameSettings), global(GlobalFrame::skins), item(ItemFrame::bomb)})
        play.tap(button);
    play.key("back");
    play.wait(3900ms);
    EXPECT_THAT(play.sounds(), testing::IsEmpty());
    EXPECT_FALSE(play.sees(nextLevelButton) || play.sees(global(GlobalFrame::restart)));

    play.wait(400ms);
    play.press(nextLevelButton);
    EXPECT_EQ(play.scene(), "menu");
}

TEST(Endings, GameOverTakesTheLevelsPointsBackAndLeadsToARestartOrTheMenu) {
    for (const int button : {GlobalFrame::restart, GlobalFrame::home}) {
        // Once the 5s go, 1 and 2 do not pair and no adds are left, so the level is lost. Of the
        // 67 points 27 belong to this level; the pair adds 1, so 68 is shown, and leaving takes 28
        // back: 40 remain.
        Play play({.board = "5512", .adds = 0, .preferences = {{"score1", 67}, {"levelScore1", 27}}});
        play.tapPair(0, 1);
        play.wait(440ms + 5640ms);
        play.key("back");
        EXPECT_FALSE(play.sees(global(button)));
        play.wait(400ms);
        EXPECT_THAT(play.sounds(), ElementsAre("tapTile", "tilesCombo", "gameOver", "lineUp"));
        EXPECT_TRUE(play.sees(image("6.png")) && play.sees(image("8.png")));
        EXPECT_TRUE(play.readFile("capture.png", Folder::temporary));

        play.press(global(button));
        EXPECT_EQ(play.savedBoard(), Json::object());
        EXPECT_EQ(play.app().myModule.progress.score[Mode::classic], 40);
        if (button == GlobalFrame::home) {
            EXPECT_EQ(play.scene(), "menu");
        } else {
            EXPECT_EQ(play.shownBoard(), cellsOf(shippedBoard(play, 1)));
            EXPECT_TRUE(play.sees(text("40")));
        }
    }
}

TEST(Endings, AWinLeftThroughANotificationIsGoneFromTheNextBoard) {
    Play play({.board = "19"});
    play.playPair(0, 1);
    play.waitFor(text(language::continueText[Language::english]));
    // Leaves for the menu while the Continue text is up; the next board must not inherit it.
    play.app().notification({});
    play.waitForScene("menu");
    play.press(text("Classic"));
    EXPECT_EQ(play.scene(), "game");
    EXPECT_FALSE(play.sees(text(language::continueText[Language::english])));
}

// The settings cover the board from their first frame on.
TEST(Endings, NoWinIsMadeAsTheSettingsOpen) {
    Play play({.board = "19"});
    // The taps follow the key without a wait, so the settings must already catch them; otherwise 1
    // and 9, which make ten, would pair and win.
    play.key("back");
    play.tapPair(0, 1);
    play.wait(1s);
    EXPECT_EQ(play.shownBoard(), "19");
    play.press(global(GlobalFrame::restart));
    EXPECT_FALSE(play.sees(text(language::continueText[Language::english])));
}

TEST(Endings, DynamicOutlastsItsAddsButNotItsLastDigit) {
    // With the 5s gone the digits 1 and 2 still stand, so Dynamic only gives notice, though no
    // adds are left.
    Play stuck({.mode = Mode::dynamic, .board = "5512b", .adds = 0});
    stuck.playPair(0, 1);
    EXPECT_TRUE(stuck.sees(outOfMovesNotice));

    // Here only the b is left: there is no digit for an add to copy, so the game is over.
    Play lost({.mode = Mode::dynamic, .board = "55b"});
    lost.playPair(0, 1);
    EXPECT_THAT(lost.sounds(), Contains("gameOver"));

    // Lost as it is loaded, without a move: 1 and 2 do not pair and no adds are left.
    Play restored({.mode = Mode::daily, .board = "12a", .adds = 0});
    restored.wait(1s);
    EXPECT_THAT(restored.sounds(), Contains("gameOver"));
}

TEST(Endings, ThePortalHearsOfEveryStartStopAndBreak) {
    Play play({.board = "55", .build = builds::web("poki")});
    std::vector<std::string>& calls = play.standIns().portal.calls;
    // Empties the record too, so each check covers only the calls since the one before.
    const auto takeCalls = [&] { return std::exchange(calls, {}); };
    EXPECT_EQ(takeCalls().back(), "gameplayStart");

    play.chooseInSettings(GlobalFrame::closePopup);
    EXPECT_THAT(takeCalls(), ElementsAre("gameplayStop", "gameplayStart"));
    play.playPair(0, 1);
    EXPECT_THAT(takeCalls(), ElementsAre("gameplayStop"));
    play.waitFor(nextLevelButton);
    play.press(nextLevelButton);
    EXPECT_THAT(takeCalls(), ElementsAre("loadInterstitial"));

    play.press(item(ItemFrame::hint));
    play.setDate("2026-03-05T15:05:00");
    play.playPair(play.hintedCells().at(0), play.hintedCells().at(1));
    EXPECT_THAT(takeCalls(), ElementsAre("loadInterstitial(true)")) << "after three hours of play";
}

TEST(Endings, ARatingIsAskedForOnTheWayBackFromASideScreenFromLevelTwoOn) {
    for (const int level : {1, 2}) {
        Play play({.preferences = {{"lastLevel1", level}}, .build = builds::apple});
        play.press(global(GlobalFrame::skins));
        play.press(global(GlobalFrame::back));
        // Level 1 asks nothing, level 2 once.
        EXPECT_EQ(play.standIns().review.promptsShown, level - 1);
    }
}

TEST(Endings, ACreatedLevelIgnoresTheSavedBoardHasFreeHintsAndOffersToBeStored) {
    for (const Mode mode : {Mode::dynamic, Mode::daily}) {
        GameSetup setup = Play::setupFor({.mode = mode, .board = "1122a", .build = builds::google});
        setup.scene = "helpScene";
        Play play(setup);
        play.app().isLevelEditor = true;
        // Set before the scene changes: the game scene then builds 5a5 instead of the saved 1122a,
        // in which cells 0 and 2 would not pair.
        play.app().myModule.levelCreated = "5a5";
        play.app().scenes.gotoScene("game");
        play.waitForScene("game");

        play.press(item(ItemFrame::hint));
        EXPECT_EQ(play.badgeOf(ItemFrame::hint), 3);
        play.playPair(0, 2);
        ASSERT_TRUE(play.alert());
        EXPECT_EQ(play.app().myModule.progress.lastLevel[Mode::dynamic], 1);
    }
}

} // namespace
} // namespace quarvel::test
