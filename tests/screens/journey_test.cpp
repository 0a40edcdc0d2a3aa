// Long roads through the whole game, with the real play scene.
#include "app/texts/help_scene_module.h"
#include "app/texts/language.h"
#include "board/view/board_view.h"
#include "screens/screens_game.h"
#include "solutions/solutions.h"

#include <fmt/core.h>

namespace quarvel::test {
namespace {

using rules::Mode;
using testing::ElementsAre;
using testing::IsEmpty;

// Searches depth first and returns the first board found, or null when the group holds none at any
// depth. A child is tested as a board before its own children are searched.
BoardView* boardIn(const Group& group) {
    for (const auto& child : group.children()) {
        if (auto* view = dynamic_cast<BoardView*>(child.get()))
            return view;
        const auto* inner = dynamic_cast<const Group*>(child.get());
        if (BoardView* view = inner ? boardIn(*inner) : nullptr)
            return view;
    }
    return nullptr;
}

// Needs a scene with a board on the stage, since the result of boardIn is used unchecked.
void tapTile(TestGame& game, rules::TileIndex index) {
    BoardView& view = *boardIn(game.sceneAs<Scene>());
    // scrollToShow returns how long the scrolling takes. The tile's centre is read after that
    // wait, because a position taken earlier would no longer match the screen.
    game.wait(view.scrollToShow(index, index));
    game.tap(view.tile(index).center());
}

/// Plays the first `steps` of the winning line of the fresh board on the screen.
void playLevel(TestGame& game, std::size_t steps = SIZE_MAX) {
    // The line is looked up by the current mode and its last level, so it fits a board on which
    // nothing has been played yet.
    const MyModule& myModule = game.app().myModule;
    auto line = solutions::winningLine(myModule.mode, myModule.progress.lastLevel[myModule.mode]);
    // The smaller of the two sizes is taken, so the line can be cut but never padded with empty
    // steps, which would count as presses of the add button. The default of SIZE_MAX keeps the
    // whole line.
    line.resize(std::min(steps, line.size()));
    for (const solutions::Step& step : line) {
        game.wait(3s);
        // An empty step stands for a press of the add button; the others hold the two tiles of a
        // pair.
        if (!step) {
            game.tap(button::add);
            continue;
        }
        tapTile(game, step->first);
        tapTile(game, step->second);
    }
    game.wait(1s);
}

void pressContinue(TestGame& game) {
    // The label is looked up in the language of the moment, so this also works after the player
    // has switched to Spanish.
    const Query label = text(language::continueText[game.app().lang()]);
    game.waitFor(label);
    game.wait(3s);
    game.press(label);
}

/// From the calendar, back to the calendar.
void winDaily(TestGame& game) {
    game.press(button::playDaily);
    playLevel(game);
    pressContinue(game);
    EXPECT_EQ(game.scene(), "dailyScene");
}

/// From the pause panel.
void chooseSpanish(TestGame& game) {
    // "Change" is the English label, so the game must still be in English. OK closes the language
    // choice but leaves the panel under it open, and the caller closes that.
    game.press(text("Change"));
    game.press(text("Español"));
    game.press(text("OK"));
}

// One session plays, changes settings, wins a daily puzzle and quits; a second start must then
// find the same state. The steps build on one another, so their order matters: the texts and the
// crossed-out tiles are noted after the language and skin have changed, and compared after the
// restart.
TEST(Journey, ANewPlayerSeesEverythingAndFindsItAgainAtTheNextStart) {
    const Query pause = frame(globalSheet, GlobalFrame::gameSettings);
    // The test takes over before loading is done, as otherwise the loading bar could be gone
    // before it is looked for.
    TestGame game({.waitsForLoading = false});
    game.waitFor(image("loadingBar2.png"));
    game.waitForScene("menu");
    game.press(text("Classic"));
    followTutorial(game);
    game.press(text("Play"));
    playLevel(game);
    pressContinue(game);
    // One step of the second level leaves a board in progress, with one pair crossed out. That is
    // the board expected back after the restart.
    playLevel(game, 1);

    game.press(pause);
    game.press(frame(globalSheet, GlobalFrame::switchOn));
    chooseSpanish(game);
    game.press(button::closePopup);
    game.press(frame(globalSheet, GlobalFrame::skins));
    game.press(frame(numeros4Sheet));
    game.press(button::back);
    const std::vector<std::string> hud = game.texts();
    const std::string score = std::to_string(game.app().myModule.progress.score[Mode::classic]);
    // Crossed-out tiles are recognised by being partly transparent. One matched pair gives 2.
    const auto crossedOut = [&] {
        const auto tiles = game.findAll(frame(numeros4Sheet));
        return std::count_if(tiles.begin(), tiles.end(),
                             [](const StageObject& tile) { return tile.alpha < 1; });
    };
    EXPECT_EQ(crossedOut(), 2);

    game.press(pause);
    game.press(text("Ver"));
    // A score of 0 would let the next check pass on an empty table, which shows five zeros.
    EXPECT_NE(score, "0");
    // For a new player the scores for today, the week, the month, the year and all time are the
    // same number, hence five matches.
    EXPECT_EQ(game.findAll(text(score)).size(), 5U);
    game.press(button::back);
    game.press(pause);
    game.press(frame(globalSheet, GlobalFrame::home));

    game.press(button::daily);
    winDaily(game);
    EXPECT_EQ(game.find(solvedStar).center(), game.find(frame(calendarSheet, 5)).center());
    EXPECT_THAT(gemsShown(game), ElementsAre(1));
    game.press(button::back);
    EXPECT_THAT(gemsShown(game), ElementsAre(1));

    game.press(button::help);
    game.press(text(helpSceneModule::entries[1].question.es));
    EXPECT_TRUE(game.sees(image("helpCenter2.png")));
    game.press(button::back);
    game.press(button::back);
    game.key("back");
    game.wait(1s);
    game.press(text("Salir"));
    // The test stops here if the game is still running, because what follows needs a real second
    // start.
    ASSERT_TRUE(game.hasExited());

    game.start();
    game.waitForScene("menu");
    game.press(button::daily);
    EXPECT_TRUE(game.sees(text("1/31")) && game.sees(text(language::todayPuzzle.es)));
    game.press(button::back);
    game.press(text("Clásico"));
    EXPECT_EQ(game.texts(), hud);
    EXPECT_EQ(crossedOut(), 2);
    // The switch was on when it was pressed in the first session, so it must now be found off.
    game.press(pause);
    EXPECT_TRUE(game.sees(frame(globalSheet, GlobalFrame::switchOff)));
}

// Wins on 25 days in a row from 7 December end on the 31st, since 7 + 24 = 31. The gem numbers
// must then carry on in January while the day counter begins anew.
TEST(Journey, AMonthOfDailyWinsAcrossTheEndOfAYear) {
    constexpr rules::Date first{2026, 12, 7};
    TestGame game({.date = "2026-12-07T12:00:00"});
    const auto openCalendarOn = [&](const rules::Date& date) {
        // The date is set before the restart so that the game starts on the new day. Month and day
        // are padded to two digits, as in 2027-01-02T12:00:00.
        game.setDate(fmt::format("{}-{:02}-{:02}T12:00:00", date.year, date.month, date.day));
        game.restart();
        game.press(button::daily);
    };
    // Maps the number of the win to the gem it brings; wins that are not listed add none. After
    // win 12, for example, gems 1, 2 and 3 are expected.
    const std::map<int, int> gemByWin{{1, 1}, {3, 2}, {10, 3}, {24, 4}};
    std::vector<int> gems;
    for (int win = 1; win <= 25; ++win) {
        openCalendarOn(first.plusDays(win - 1));
        winDaily(game);
        if (gemByWin.contains(win))
            gems.push_back(gemByWin.at(win));
        ASSERT_EQ(gemsShown(game), gems) << "after win " << win;
        ASSERT_EQ(std::ssize(game.findAll(solvedStar)), win);
    }

    // Starts without a win must not move the gem series on again.
    openCalendarOn({2027, 1, 1});
    EXPECT_THAT(gemsShown(game), IsEmpty());
    for (int day = 2; day <= 6; ++day) {
        openCalendarOn({2027, 1, day});
        winDaily(game);
    }
    const auto expectJanuary = [&] {
        EXPECT_TRUE(game.sees(text("January 2027")) && game.sees(text("5/31")));
        // Five January wins bring two gems, as the first and third wins did in December, and their
        // numbers follow on from 4.
        EXPECT_THAT(gemsShown(game), ElementsAre(5, 6));
    };
    expectJanuary();
    game.press(button::previousMonth);
    // December is the oldest month with a win, so the second press must have no effect. If it did,
    // the single step forward below would not reach January.
    game.press(button::previousMonth);
    EXPECT_TRUE(game.sees(text("December 2026")) && game.sees(text("25/31")));
    EXPECT_THAT(gemsShown(game), ElementsAre(1, 2, 3, 4));
    game.press(button::nextMonth);
    expectJanuary();
}

} // namespace
} // namespace quarvel::test
