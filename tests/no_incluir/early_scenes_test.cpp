// What the plane scene and the gem scene have in common.
#include "app/texts/language.h"
#include "app/texts/tutorialmodule.h"
#include "devtools/level_tools.h"
#include "no_incluir/earlier_play.h"

namespace quarvel::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// Runs each test below once per scene, with the scene's name as the parameter. Expectations that
// differ between the two scenes branch on isPlane(), so a new scene in the list would be judged by
// the gem scene's values.
class EarlyScenes : public testing::TestWithParam<std::string_view> {
protected:
    static GameSetup setup(const Scenario& scenario) { return earlierSetup(GetParam(), scenario); }
    static bool isPlane() { return GetParam() == planeScene; }
};

// The empty first argument leaves the suite without a prefix, and the lambda supplies "Plane" or
// "Gems" as the readable end of each test name.
INSTANTIATE_TEST_SUITE_P(, EarlyScenes, testing::Values(planeScene, gemScene),
                         [](const auto& run) { return run.param == planeScene ? "Plane" : "Gems"; });

TEST_P(EarlyScenes, AddsWithoutAQuestionAndWithoutARest) {
    Play play(setup({.board = "551"}));
    // The second tap comes only 150 ms after the first, so a question or a pause between adds
    // would swallow it. Each add appends a copy of the digits: 3 cells become 6, then 12.
    play.tap(item(ItemFrame::add));
    play.wait(150ms);
    play.tap(item(ItemFrame::add));
    play.wait(1s);
    EXPECT_EQ(play.shownBoard(), "551551551551");
    EXPECT_EQ(play.badgeOf(ItemFrame::add), 3);

    // Drops the sounds of the two adds, so that the next call reports the tap alone.
    play.sounds();
    play.tapCell(0);
    EXPECT_THAT(play.sounds(), ElementsAre("tapCell"));
}

TEST_P(EarlyScenes, HaveOneLayoutWithFourItemsAtMost) {
    Play wide(setup({.mode = Mode::dynamic, .board = "55", .window = landscape}));
    EXPECT_FLOAT_EQ(wide.find(global(GlobalFrame::cell)).bounds.width(), 70);
    EXPECT_FLOAT_EQ(wide.find(image("tableBttnsUp.png")).bounds.height(), 95);
    std::vector<float> places;
    for (const StageObject& button : wide.findAll(frame(bttnsSheet)))
        places.push_back(button.center().x);
    // The four buttons stand 100 units apart, centred on (234 + 534) / 2 = 384.
    EXPECT_THAT(places, ElementsAre(234, 334, 434, 534));

    Play tall(setup({.board = "55"}));
    EXPECT_EQ(tall.findAll(frame(bttnsSheet)).size(), 2u);
    // In the tall window the items are placed from the right edge at 672: the hint ends 60 units
    // before it, at 612, and the add ends another 80 + 60 units to the left, at 472.
    EXPECT_FLOAT_EQ(tall.find(item(ItemFrame::hint)).bounds.right, 672 - 60);
    EXPECT_FLOAT_EQ(tall.find(item(ItemFrame::add)).bounds.right, 672 - 60 - 80 - 60);

    Play huge(setup({.board = "55", .build = builds::win32, .window = PixelSize{768, 1024}}));
    // The bar's height follows the width of the screen: 95 units for every 800, so 1536 gives
    // 182.4.
    EXPECT_FLOAT_EQ(huge.find(image("tableBttnsUp.png")).bounds.height(), 1536 * 95 / 800.0f);
}

TEST_P(EarlyScenes, OpenATallBoardAtItsEndAndDoNotSearchIt) {
    // 270 equal digits make 30 rows of nine, too many to be in sight together, so the first and
    // the last cell tell where the board was opened.
    Play tall(setup({.board = std::string(9 * 30, '1')}));
    const auto isInSight = [&](Vec2 cell) {
        return tall.sees(global(GlobalFrame::cell).within(Rect::around(cell, {1, 1})));
    };
    EXPECT_TRUE(isInSight(tall.cells().back()));
    EXPECT_FALSE(isInSight(tall.cells().front()));

    // No two of 1, 2 and 3 are equal or add up to ten, so this board has no move from the start.
    // The missing notice shows that nobody looked for one.
    Play stuck(setup({.board = "123"}));
    stuck.wait(1s);
    EXPECT_FALSE(stuck.sees(outOfMovesNotice));
}

TEST_P(EarlyScenes, AHintFindsThatARestoredBoardIsLost) {
    Play play(setup({.mode = Mode::daily, .board = "00a||55", .build = builds::web()}));
    play.wait(8s);
    // Eight seconds without the popup prove that loading the board did not find the loss, so the
    // popup awaited below is the hint's doing.
    ASSERT_FALSE(play.sees(global(GlobalFrame::restart)));
    play.press(item(ItemFrame::hint));
    play.waitFor(global(GlobalFrame::restart));
    EXPECT_EQ(play.readFile("capture.png", Folder::temporary).has_value(), !isPlane()) << "also on the web";
}

TEST_P(EarlyScenes, TheWayToTheTutorialSavesNothing) {
    Play play(setup({.board = "551233"}));
    // Taken before the pair is played. Equality at the end therefore means that neither the move
    // nor the change of scene reached the stored board.
    const Json before = play.savedBoard();
    play.playPair(0, 1);
    play.press(global(GlobalFrame::help));
    ASSERT_EQ(play.scene(), "tutorial");
    EXPECT_EQ(play.savedBoard(), before);
}

TEST_P(EarlyScenes, RowsRiseByAllThatCollapseAboveThem) {
    // The parts are 2 + 78 + 1 = 81 cells, nine full rows, and then a tenth row of four. The fives
    // at 1 and 80 are the only digits left in those nine rows, with nothing but gems between them.
    const std::string board = "05" + std::string(9 * 9 - 3, 'a') + "5" + "1234||1";
    Play play(setup({.mode = Mode::dynamic, .board = board}));
    const Vec2 top = play.cells().front();
    play.playPair(1, 80);
    EXPECT_EQ(play.cells().size(), 4u);
    // All nine rows go at once, so the remaining row has to rise by nine heights, not one, to
    // stand where the first cell was.
    EXPECT_EQ(play.cells().front(), top);
}

TEST_P(EarlyScenes, DynamicIsNeverLost) {
    // After the fives only a gem is left and there are no adds, which is as lost as a board can
    // be. The notice appears, yet eight seconds later the settings still lead home.
    Play play(setup({.mode = Mode::dynamic, .board = "55a", .adds = 0}));
    play.playPair(0, 1);
    EXPECT_TRUE(play.sees(outOfMovesNotice));
    play.wait(8s);
    play.chooseInSettings(GlobalFrame::home);
    EXPECT_EQ(play.scene(), "menu");
}

TEST_P(EarlyScenes, DailyIsLostWithOnlyGemsLeftAndThePopupRestartsThisScene) {
    Play play(setup({.mode = Mode::daily, .board = "55a"}));
    play.playPair(0, 1);
    // The first press of back opens the settings in the plane scene only. The second press closes
    // them again there, so that both scenes go on to the same popup.
    play.key("back");
    play.wait(1s);
    EXPECT_EQ(play.sees(global(GlobalFrame::soundIcon)), isPlane());
    play.key("back");

    play.wait(6s);
    play.press(global(GlobalFrame::restart));
    EXPECT_EQ(play.scene(), GetParam());
    // The restart drops the scenario's board for level 1, which is "11" in the plane scene and the
    // shipped level in the gem scene.
    EXPECT_EQ(play.shownBoard(), isPlane() ? "11" : shippedCells(play, 1));
}

TEST_P(EarlyScenes, GemsTurnAndBurstInEveryModeAndNobodyWaitsForThem) {
    Play play(setup({.mode = Mode::dynamic, .board = "5aaaaaa51123"}));
    const Query gem = image(isPlane() ? "diamond.png" : "gem1.png");
    // Cells 0 and 7 are fives with six gems between them, so the pair crosses and takes all six.
    play.tapPair(0, 7);
    EXPECT_EQ(play.sees(image("comboObj.png")), !isPlane());
    // Waits for the moment when one of the six has burst and five are left. The gems are then
    // still turning, and the tap on cell 8 must select it without waiting for the rest.
    ASSERT_TRUE(play.waitUntil([&] { return play.findAll(gem).size() == 5; }));
    EXPECT_NE(play.findAll(gem).front().object->rotation(), 0);
    play.tapCell(8);
    EXPECT_TRUE(play.sees(selectionRing));
    play.waitFor(image("starLittleLight.png"));
    EXPECT_FALSE(play.sees(image("cesta.png")));
}

TEST_P(EarlyScenes, ItemsAreCountedAndAVideoRefillsThem) {
    Play storeless(setup({.mode = Mode::dynamic, .board = "55", .preferences = {{"bombs", 0}}}));
    EXPECT_EQ(storeless.badgeOf(ItemFrame::hint), 3);
    EXPECT_EQ(storeless.badgeOf(ItemFrame::bomb), CounterFrame::refill);

    Play play(setup(
        {.mode = Mode::dynamic, .board = "55", .preferences = {{"bombs", 0}}, .build = builds::google}));
    // A failed video has to be requested once, give nothing and open no message box. The rewarded
    // one afterwards lifts the same counter from refill to 2.
    play.standIns().ads.video = AdsStandIn::Video::failed;
    play.press(item(ItemFrame::bomb));
    EXPECT_EQ(play.standIns().ads.videosRequested, 1);
    EXPECT_FALSE(play.app().myModule.messageBoxes.isAnyOpen());

    play.standIns().ads.video = AdsStandIn::Video::rewarded;
    play.press(item(ItemFrame::bomb));
    play.wait(4s);
    EXPECT_EQ(play.badgeOf(ItemFrame::bomb), 2);
    EXPECT_THAT(play.sounds(), Contains("itemUnlocked").Times(isPlane() ? 0 : 1));
}

TEST_P(EarlyScenes, TellThePortalNothing) {
    Play play(setup({.board = "551", .build = builds::web("poki")}));
    play.press(item(ItemFrame::add));
    play.chooseInSettings(GlobalFrame::restart);
    // The matcher fails if even one of the three calls was made, while other calls to the portal
    // are allowed.
    EXPECT_THAT(play.standIns().portal.calls,
                Not(Contains(testing::AnyOf("gameplayStart", "gameplayStop", "loadInterstitial"))));
}

TEST_P(EarlyScenes, AskForARatingOnceEvenOfAPlayerWhoHasRated) {
    // The stored rating already names this version, and the popup is expected on the first visit
    // all the same. Closing it is enough to keep it away on the second.
    Play play(
        setup({.preferences = {{"lastLevel1", 2}, {"rate", config::version}}, .build = builds::google}));
    const auto visitScores = [&] {
        play.app().scenes.gotoScene(sceneName::scoreScene);
        play.wait(1s);
        play.press(global(GlobalFrame::back));
    };
    visitScores();
    ASSERT_TRUE(play.sees(global(GlobalFrame::rateButton)));
    play.press(global(GlobalFrame::closePopup));
    visitScores();
    EXPECT_FALSE(play.sees(global(GlobalFrame::rateButton)));
}

TEST_P(EarlyScenes, ShowTheFirstTipOnTheFirstStartInAnyModeAndNoOtherTip) {
    const Query tip = text(tutorialmodule::Nobooster[Language::english]);
    // Built directly, not through setup(), so no scenario supplies a saved board or preferences
    // and the play counts as a first start.
    Play first(GameSetup{.scene = std::string(GetParam()), .mode = Mode::dynamic});
    first.wait(1s);
    EXPECT_TRUE(first.sees(tip));
    EXPECT_FALSE(first.sees(image("manito2.png"))) << "no item tip";
    first.restart();
    EXPECT_FALSE(first.sees(tip));
}

TEST_P(EarlyScenes, OfferTenLanguagesInAnyFontAndKeepTheLevelsCaption) {
    Play play(setup({.board = "55", .build = builds::web()}));
    play.press(global(GlobalFrame::gameSettings));
    play.press(text(language::paused[Language::english].languageButton));
    const std::vector<StageObject> objects = play.objects();
    EXPECT_EQ(std::count_if(objects.begin(), objects.end(), global(GlobalFrame::radioOff).matches), 10);

    play.press(text(language::lang[languages[1]]));
    play.press(text(language::ok));
    EXPECT_TRUE(play.sees(text(language::best[languages[1]])));
    // Changing the language replaces the caption for the best score, but the level's caption is
    // still the English one.
    EXPECT_TRUE(play.sees(text(language::stage2[Language::english])));
}

TEST_P(EarlyScenes, ATapBesideTheSettingsClosesThemEvenOnTheirWayIn) {
    Play play(setup({.board = "55"}));
    play.key("back");
    // After 100 ms the settings are still moving in, and the tap must not be lost because of that.
    play.wait(100ms);
    play.tap(Vec2{110, 150});
    play.wait(1s);
    EXPECT_FALSE(play.sees(global(GlobalFrame::soundIcon)));
}

TEST_P(EarlyScenes, ACreatedDailyLevelIsOfferedForDynamicsTable) {
    const ScratchAssets assets;
    // Works on a scratch copy of the assets. Emptying the table first means that the row found at
    // the end can only come from this play.
    sql(assets.database(), "DELETE FROM levels2");
    GameSetup trial = setup({.mode = Mode::daily, .board = "5a511"});
    trial.assets = assets.path();
    Play play(trial);
    play.app().isLevelEditor = true;
    play.app().myModule.levelCreated = "5a511";
    play.press(item(ItemFrame::hint));
    EXPECT_EQ(play.badgeOf(ItemFrame::hint), 2);

    // The fives at 0 and 2 meet across the gem at 1. The level is solved although the two ones are
    // still on the board.
    play.tapPair(0, 2);
    ASSERT_TRUE(play.waitUntil([&] { return play.alert() != nullptr; }));
    EXPECT_EQ(play.alert()->title, "Daily level solved");
    play.answer("YES");
    play.answer("OK");
    EXPECT_TRUE(play.hasExited());
    EXPECT_THAT(sql(assets.database(), "SELECT id, levelCode FROM levels2"), ElementsAre("2,5a511"));
}

} // namespace
} // namespace quarvel::test
