#include "app/frame_game.h"
#include "app/store/reminder.h"
#include "rules/game_data.h"

#include <nlohmann/json.hpp>

namespace quarvel::test {
namespace {

using Json = nlohmann::json;
using Code = PortalCall::Code;
using rules::Mode;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Start, TheBarFillsInTheBuildsTimeAndLeadsToTheMenu) {
    const struct {
        BuildInfo build;
        Duration time;
    } cases[] = {
        {builds::storeless, 4000ms}, {builds::web(), 2500ms}, {builds::web("coolmathgames"), 4020ms}};
    // Each time is bracketed by 50 ms on either side. With 4000 ms the loading scene must still
    // show at 3950 ms and the menu must be there at 4050 ms.
    for (const auto& start : cases) {
        FrameGame game({.build = start.build, .waitsForLoading = false});
        game.wait(start.time - 50ms);
        EXPECT_EQ(game.scene(), "loadingScene");
        EXPECT_TRUE(game.sees(image("splashScreen.png")));
        EXPECT_TRUE(game.sees(image("loadingBar1.png")));
        game.wait(100ms);
        EXPECT_EQ(game.scene(), "menu");
    }
}

TEST(Start, TheFirstRunSeedsEveryFileAndSavesNoMoreBeforeTheMenu) {
    // board2.json already holds other content before this first run, so the comparison below also
    // shows that seeding replaces a leftover file.
    FrameGame game(
        {.locale = "de", .files = {{"board2.json", R"({"left":"over"})"}}, .waitsForLoading = false});
    for (const std::string name :
         {"board1.json", "board2.json", "board4.json", "highScore4.json", "dailyJson.json"})
        EXPECT_EQ(game.readFile(name).value(), game.readFile("assets/json/" + name, Folder::resource))
            << name;

    // Suspending while the bar still fills must leave the 31 seeded entries as they are. The 32nd
    // entry appears only with the suspend after the menu has been reached.
    game.suspend();
    const Json seeded = Json::parse(game.readFile("app.json").value());
    EXPECT_EQ(seeded.size(), 31);
    EXPECT_EQ(seeded["indexLang"], 9);

    game.resume();
    game.waitForScene("menu");
    EXPECT_EQ(Json::parse(game.readFile("app.json").value()).size(), 31) << "the way into the menu";
    game.suspend();
    EXPECT_EQ(Json::parse(game.readFile("app.json").value()).size(), 32);
}

TEST(Start, ASecondStartHasTheSameValues) {
    FrameGame game;
    game.app().setLanguage(Language::turkish);
    game.app().audioModule.setSoundOn(false);
    game.variables().bombs = 0;
    game.variables().hints = 0;
    game.myModule().progress.lastLevel[Mode::dynamic] = 17;
    game.myModule().daily.addWin();
    // This is a copy taken before the restart, so that the values the new start loads are compared
    // with those the first run ended with.
    SceneVariables expected = game.variables();
    const Progress progress = game.myModule().progress;

    game.restart();
    // Two values are meant to differ. The count of starts goes up to 2, and hints, left at 0, come
    // back as 3, whereas bombs, also left at 0, stay at 0.
    expected.countAppOpen = 2;
    expected.hints = 3;
    EXPECT_EQ(game.variables(), expected);
    EXPECT_EQ(game.myModule().progress, progress);
    EXPECT_TRUE(game.myModule().daily.dailyJson.isSolved({2026, 3, 5}));
    // The stored sound setting has to reach the audio driver as well, not just the variables.
    EXPECT_EQ(game.driver().audio().volume(), 0);
}

TEST(Start, EverySoundIsThere) {
    FrameGame game;
    AudioModule& audio = game.app().audioModule;
    // Plays the sounds numbered 0 to levelUp and returns how many were heard. A sound that is not
    // loaded adds nothing. Reading sounds() also empties the list, so each count covers a single
    // pass: 20 at first, 22 once negative and levelUp are loaded, 21 after levelUp is disposed of.
    const auto countHeard = [&] {
        for (int sound = 0; sound <= static_cast<int>(Sound::levelUp); ++sound)
            audio.play(static_cast<Sound>(sound));
        return game.sounds().size();
    };
    EXPECT_EQ(countHeard(), 20);
    audio.load(Sound::negative);
    audio.load(Sound::levelUp);
    EXPECT_EQ(countHeard(), 22);
    audio.dispose(Sound::levelUp);
    EXPECT_EQ(countHeard(), 21);
}

TEST(Start, ANotificationOpenedFromOutsideLeadsThroughTheBarToTheMenu) {
    FrameGame game({.scene = "game"});
    game.myModule().progress.score[Mode::classic] = 70;
    // With the game in the foreground the notification must not interrupt it.
    game.driver().notify({NotificationEvent::State::active});
    game.wait(100ms);
    EXPECT_EQ(game.scene(), "game");

    // Once suspended, the same game is led through the bar for its full 4000 ms: still loading
    // after 3900 ms, at the menu after 4100 ms. The score set before must survive the detour.
    game.suspend();
    game.driver().notify({NotificationEvent::State::inactive});
    game.wait(3900ms);
    EXPECT_EQ(game.scene(), "loadingScene");
    game.wait(200ms);
    EXPECT_EQ(game.scene(), "menu");
    EXPECT_EQ(game.myModule().progress.score[Mode::classic], 70);
}

TEST(Start, ALaunchFromTheReminderIsAWholeStartWhateverItsState) {
    FrameGame game({.build = builds::google});
    game.myModule().progress.lastLevel[Mode::classic] = 12;
    for (const auto state : {NotificationEvent::State::inactive, NotificationEvent::State::active}) {
        // The setup is read when the game starts, so the notification has to be in place before
        // restart.
        game.setup.notification = NotificationEvent{state};
        game.restart();
        EXPECT_EQ(game.scene(), "menu");
        EXPECT_EQ(game.myModule().progress.lastLevel[Mode::classic], 12);
        // One reminder stands after each start; they do not pile up from start to start.
        EXPECT_EQ(game.standIns().notifications.scheduled.size(), 1);
    }
    // The first start and the two restarts make 3.
    EXPECT_EQ(game.variables().countAppOpen, 3);
}

TEST(Start, TheReminderTakesAPlayerOutOfAMoveWithoutLoss) {
    TestGame game({.scene = "miniScene"});
    const std::string stored = rules::writeGameData({.score = 8, .bestScore = 8, .partida = {{8, 2}}});
    // The saved game has to be in place before the mini game is opened, as that is where the scene
    // gets it from.
    game.app().sceneVariables.dosMil48 = stored;
    game.press(image("mini1.png"));
    game.drag({400, 700}, {400, 800}, 50ms);
    // The notification arrives straight after a 50 ms drag. The saved game was written without a
    // value for playMoves, so the 1 read back after the restart is the move made by that drag.
    game.driver().notify({});
    game.waitForScene("menu");
    game.restart();
    EXPECT_EQ(rules::readGameData(game.app().sceneVariables.dosMil48).playMoves, 1);
}

TEST(Start, ADeveloperToolOpensAtOnceAndSavesNoProgress) {
    for (const auto& [setting, scene] : {std::pair(DeveloperSetting::levelCreator, "levelCreator"),
                                         std::pair(DeveloperSetting::levelEditor, "editorRatio2")}) {
        FrameGame game({.developer = setting, .waitsForLoading = false});
        // Far less than the time of any bar, so the tool's scene can have been reached only
        // without one.
        game.wait(50ms);
        EXPECT_EQ(game.scene(), scene);
        EXPECT_TRUE(game.app().isLevelEditor);

        // The result is an optional, so the comparison at the end holds both for a file that stays
        // absent and for one that stays unchanged.
        const auto before = game.readFile("app.json");
        game.myModule().progress.score[Mode::daily] = 99;
        // Entering the game scene and exiting would be occasions to save; the score of 99 must not
        // reach the file through either.
        game.app().scenes.gotoScene("game");
        game.waitForScene("game");
        game.exit();
        EXPECT_EQ(game.readFile("app.json"), before);
    }
}

TEST(Start, ALevelWonOnTrialIsNotTheDaysChallenge) {
    TestGame game({.scene = "levelCreator"});
    // In ASecondStartHasTheSameValues the same call survives a restart. Made from levelCreator, it
    // must leave nothing behind.
    game.app().myModule.daily.addWin();
    game.restart();
    EXPECT_TRUE(game.app().myModule.daily.dailyJson.empty());
}

TEST(Start, EachBuildStartsItsOwnServices) {
    FrameGame storeless;
    EXPECT_FALSE(storeless.standIns().notifications.isRegistered);
    EXPECT_FALSE(storeless.standIns().analytics.isGoogleAnalyticsStarted);
    EXPECT_EQ(storeless.standIns().device.systemBars, SystemBars::immersiveSticky);

    FrameGame amazon(
        {.build = builds::amazon, .prepare = [](StandIns& s) { s.device.androidApiLevel = 18; }});
    EXPECT_TRUE(amazon.standIns().notifications.isRegistered);
    EXPECT_THAT(amazon.standIns().notifications.scheduled, IsEmpty());
    EXPECT_EQ(amazon.standIns().device.systemBars, SystemBars::lowProfile);

    FrameGame apple({.build = builds::apple});
    EXPECT_TRUE(apple.standIns().analytics.isInstallPublished);
    EXPECT_EQ(apple.standIns().analytics.trackingRequests, 2);
    // The request for tracking is repeated as time passes: 2 by the time the game is ready, 10
    // after another 20 seconds.
    apple.wait(20s);
    EXPECT_EQ(apple.standIns().analytics.trackingRequests, 10);

    EXPECT_TRUE(FrameGame({.build = builds::win32}).driver().system().isFullScreen());
}

TEST(Reminder, ComesAtEveryStartUntilTheFirstBoardAndThenADayAfterTheLastFired) {
    FrameGame game({.build = builds::google});
    // Reminders are scheduled during a start, so the date is set first. The list returned is the
    // one found after the restart.
    const auto remindersOfAStartOn = [&](const std::string& date) {
        game.setDate(date);
        game.restart();
        return game.standIns().notifications.scheduled;
    };
    const auto reminders = remindersOfAStartOn("2026-03-05T13:00:00");
    ASSERT_EQ(reminders.size(), 1);
    EXPECT_EQ(reminders[0].delay, 24h);
    EXPECT_NE(reminders[0].title, reminders[0].body);

    // From here the last reminder counts. It was scheduled on the 5th at 13:00 with a delay of 24
    // hours, so it fires on the 6th at 13:00, and the next may follow a day later, on the 7th at
    // 13:00. One second earlier gives none, and that start does not shift the reckoning.
    game.variables().primeraVez = false;
    EXPECT_EQ(remindersOfAStartOn("2026-03-07T12:59:59").size(), 0);
    EXPECT_EQ(remindersOfAStartOn("2026-03-07T13:00:00").size(), 1);
}

TEST(Reminder, NeedsThePermissionFromAndroid13On) {
    FrameGame game({.build = builds::google, .prepare = [](StandIns& s) { s.device.androidApiLevel = 33; }});
    EXPECT_THAT(game.standIns().notifications.scheduled, IsEmpty());
    requestNotificationPermission(game.app());
    // Copied now, because the restart below is to grant exactly what was asked for here.
    const auto requested = game.standIns().device.requestedPermissions;
    EXPECT_THAT(requested, ElementsAre("android.permission.POST_NOTIFICATIONS"));

    // This replaces the first prepare, so the API level has to be set again. Without it the
    // reminder could appear for want of the Android 13 rule rather than because of the permission.
    game.setup.prepare = [&](StandIns& s) {
        s.device.androidApiLevel = 33;
        s.device.grantedPermissions = requested;
    };
    game.restart();
    EXPECT_EQ(game.standIns().notifications.scheduled.size(), 1);
}

TEST(WebStart, WaitsForThePortalsCodes) {
    FrameGame game({.build = builds::web(),
                    .locale = "es",
                    .prepare = [](StandIns& s) { s.portal.startsByItself = false; },
                    .waitsForLoading = false});
    PortalStandIn& portal = game.standIns().portal;
    // Twice the 2500 ms that the bar takes on this build. The scene is still loadingScene further
    // down, because no start code has come.
    game.wait(5s);
    EXPECT_EQ(portal.callBackForPreferences({.code = Code::showSplash}), "");
    // The answer to firstVisit is the set of default values as JSON, with the same 31 entries that
    // other builds seed into app.json. The language follows the locale.
    const Json defaults = Json::parse(portal.callBackForPreferences({.code = Code::firstVisit}));
    EXPECT_EQ(defaults.size(), 31);
    EXPECT_EQ(defaults["indexLang"], 2);
    EXPECT_EQ(game.scene(), "loadingScene");

    portal.callBackForPreferences({.code = Code::start});
    // A save between the start code and the menu must store nothing; the same call at the menu
    // stores 30 entries, and in the portal rather than in app.json.
    portal.saveGame();
    EXPECT_EQ(portal.getData("preferences"), "");
    game.waitForScene("menu");
    EXPECT_TRUE(game.app().isBitmapFont);
    portal.saveGame();
    EXPECT_EQ(Json::parse(portal.getData("preferences")).size(), 30);
    EXPECT_FALSE(game.readFile("app.json"));

    // The play clock's start time is 0 while the ad runs and becomes the current time when it has
    // ended.
    portal.callBackForPreferences({.code = Code::ad, .isRewarded = true});
    EXPECT_EQ(game.myModule().playClock.startTime, 0s);
    portal.callBackForPreferences({.code = Code::ad, .isRewarded = true, .hasEnded = true});
    EXPECT_EQ(game.myModule().playClock.startTime, game.driver().calendar().now());
}

TEST(WebStart, AReturningVisitKeepsTheProgressButTakesTheBrowsersLanguage) {
    FrameGame game({.build = builds::web(), .scene = "game", .mode = Mode::dynamic, .locale = "fr"});
    game.app().setLanguage(Language::russian);
    game.myModule().progress.lastLevel[Mode::dynamic] = 9;
    game.restart();
    EXPECT_EQ(game.myModule().progress.lastLevel[Mode::dynamic], 9);
    // The browser's locale "fr" wins over the Russian chosen in the earlier visit, while the
    // progress is kept.
    EXPECT_EQ(game.app().lang(), Language::french);
    // Unlike in the builds that store files, the count of starts does not go up with the second
    // visit.
    EXPECT_EQ(game.variables().countAppOpen, 1);
    EXPECT_EQ(game.standIns().portal.getData("board2"), game.sceneAs<FakePlayScene>().board);

    // JSON cut off in the middle. The game must start with fresh progress and keep the unreadable
    // text under preferences.bad.
    game.standIns().portal.saveData("preferences", "{\"lastLevel2\":");
    game.start();
    EXPECT_EQ(game.myModule().progress, Progress{});
    EXPECT_EQ(game.standIns().portal.getData("preferences.bad"), "{\"lastLevel2\":");
}

TEST(WebStart, ASecondVisitToTheBarKeepsWhatHasBeenPlayedSince) {
    FrameGame game({.build = builds::web()});
    game.myModule().progress.lastLevel[Mode::classic] = 4;
    // There is no restart here: the running game is sent to the menu, and the level set in memory
    // must still be 4.
    game.driver().notify({});
    game.waitForScene("menu");
    EXPECT_EQ(game.myModule().progress.lastLevel[Mode::classic], 4);
}

TEST(WebStart, OtherBuildsHaveAnAdapterThatOnlyWarns) {
    FrameGame game;
    EXPECT_EQ(game.myModule().siteAPI.portal().getData("board1"), "");
    EXPECT_THAT(game.console(), Contains("WARNING: The 'none' library is not available on this platform."));
    EXPECT_THAT(game.standIns().portal.calls, IsEmpty());
}

TEST(Keys, BackReachesTheSceneExceptOnTheWebAndInDeveloperTools) {
    const auto answerToBack = [](FrameGame& game) { return game.printedBy([&] { game.key("back"); }); };
    FrameGame game;
    EXPECT_THAT(answerToBack(game), ElementsAre("menu: back"));
    // The flag is set on a running game, so it has to be consulted at each key press and not just
    // at the start.
    game.app().isLevelEditor = true;
    EXPECT_THAT(answerToBack(game), IsEmpty());
    FrameGame web({.build = builds::web()});
    EXPECT_THAT(answerToBack(web), IsEmpty());
}

TEST(Keys, FSavesAScreenshotInTheSimulatorOnly) {
    for (const BuildInfo& build : {builds::simulator, builds::storeless}) {
        FrameGame game({.build = build});
        game.key("f");
        // The name is built after the key press, so it matches only if the game's calendar has not
        // moved on in between.
        const auto name = "Screenshot_" + std::to_string(game.driver().calendar().now().count()) + ".png";
        EXPECT_EQ(game.readFile(name, Folder::documents).has_value(), build.isSimulator);
    }
}

} // namespace
} // namespace quarvel::test
