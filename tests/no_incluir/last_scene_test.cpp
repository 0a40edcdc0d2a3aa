#include "no_incluir/earlier_play.h"

namespace quarvel::test {
namespace {

TEST(LastScene, DailyWrapsAfter182Levels) {
    for (const auto& [level, id] : {std::pair(182, 182), std::pair(183, 1)}) {
        Play play(earlierSetup(lastScene, {.mode = Mode::daily, .preferences = {{"lastLevel3", level}}}));
        EXPECT_EQ(play.shownBoard(), shippedCells(play, id)) << level;
    }
}

TEST(LastScene, HiddenDigitsThatCameFromARecordAreSavedAsTexts) {
    Play play(earlierSetup(lastScene,
                           {.mode = Mode::dynamic, .board = "551?3|7", .preferences = {{"lastLevel2", 8}}}));
    play.press(global(GlobalFrame::skins));
    // The 7 came out of a saved record and goes back as a string. The shipped level loaded by the
    // later restart gives numbers instead, so a reader of this field has to accept both.
    EXPECT_EQ(play.savedBoard()["valuesLocked"], Json::array({"7"}));

    play.restart();
    ASSERT_EQ(play.shownBoard(), "551?3");
    play.chooseInSettings(GlobalFrame::restart);
    play.chooseInSettings(GlobalFrame::home);
    EXPECT_TRUE(play.savedBoard()["valuesLocked"].at(0).is_number());
}

TEST(LastScene, ItemsAreFreeOnTheWebOnly) {
    Play android(earlierSetup(
        lastScene, {.mode = Mode::dynamic, .board = "55b", .hints = 0, .preferences = {{"bombs", 1}}}));
    EXPECT_EQ(android.badgeOf(ItemFrame::bomb), 1);
    android.press(item(ItemFrame::hint));
    android.wait(4s);
    EXPECT_THAT(android.hintedCells(), testing::IsEmpty());
    EXPECT_EQ(android.badgeOf(ItemFrame::hint), CounterFrame::refill);

    Play web(earlierSetup(lastScene, {.board = "55", .hints = 0, .build = builds::web()}));
    // With no hints left this still marks cells 0 and 1, where the Android play above got only the
    // refill badge.
    web.press(item(ItemFrame::hint));
    EXPECT_THAT(web.hintedCells(), testing::ElementsAre(0, 1));
}

TEST(LastScene, AppleCountsAsAskedEvenWhenItsPromptIsNeverReady) {
    GameSetup setup = earlierSetup(lastScene, {.preferences = {{"lastLevel1", 2}}, .build = builds::apple});
    setup.prepare = [](StandIns& standIns) { standIns.ads.starts = false; };
    for (const bool isReady : {false, true}) {
        Play play(setup);
        play.standIns().review.becomesReady = isReady;
        play.chooseInSettings(GlobalFrame::restart);
        EXPECT_NE(play.app().sceneVariables.rate, "0");

        play.standIns().review.becomesReady = true;
        play.chooseInSettings(GlobalFrame::restart);
        // If the prompt was not ready at the first restart, the request is used up and none is
        // shown later. If it was ready, the second restart must not show another, so the count
        // stays at 1.
        EXPECT_EQ(play.standIns().review.promptsShown, isReady ? 1 : 0);
    }
}

} // namespace
} // namespace quarvel::test
