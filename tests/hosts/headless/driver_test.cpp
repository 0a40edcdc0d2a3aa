// The driver's commands, and through them what both native hosts do with input, alerts and the life cycle.
#include "app/sheets.h"
#include "engine/image.h"
#include "engine/shapes.h"
#include "engine/text.h"
#include "hosts/headless/protocol.h"
#include "support/test_game.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace quarvel::test {
namespace {

using Json = nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;

/// Empty, and notes the input that reaches it.
class Probe : public Scene {
public:
    explicit Probe(Application& app) : Scene(app.stage) {
        setSize(Size::square(5000));
        onTouch([this](const Touch& touch) {
            // Indexed by the phase's value, so the order must be that of the enum, and a new phase
            // needs a name here or the read goes past the end.
            constexpr const char* names[] = {"began", "moved", "ended", "cancelled", "lost"};
            events.emplace_back(names[static_cast<int>(touch.phase)]);
            return true;
        });
        app.stage.keys().listen(*this, [this](const Key& key) {
            events.push_back(key.name + (key.phase == KeyPhase::down ? " down" : " up"));
        });
    }

    std::vector<std::string> events;
};

// Replaces only the scene and the extra scenes, so a caller can still choose the build, window or
// locale.
GameSetup probing(GameSetup setup = {}) {
    setup.scene = "probe";
    setup.extraScenes = {sceneEntry<Probe>("probe")};
    return setup;
}

class Commands : public testing::Test {
protected:
    Json send(std::string_view line) { return Json::parse(runCommand(game.driver(), line)); }

    // A command that succeeds with nothing to tell answers "{}". An error therefore fails here at
    // once, together with the line that caused it.
    void run(std::initializer_list<std::string_view> lines) {
        for (const auto line : lines)
            EXPECT_EQ(runCommand(game.driver(), line), "{}") << line;
    }

    TestGame game{probing()};
    // Declared after `game`, from which it is bound. It refers to the scene of the first start, so
    // tests that restart or kill the game do not use it afterwards.
    Probe& probe = game.sceneAs<Probe>();
};

TEST_F(Commands, StageListsWhatIsVisibleFromBackToFront) {
    auto& list = probe.add<Container>(Size{100, 100});
    list.setPosition({300, 400});
    list.setScale(2);
    list.setAlpha(0.5f);
    // In the list's coordinates its top left is at (5, 0) and its centre at (15, 5). Doubled and
    // moved by the list's position, that gives x = 300 + 30 = 330 and y = 400 + 10 = 410, the
    // centre that the driver reports.
    list.add<Image>(starsSheet, 2, Size{20, 10}).place(anchor::topLeft, {5, 0});
    // It lies partly outside the list, which is reported as clipped and does not leave it out.
    list.add<Image>("scrolled.png", Size{20, 20}).setY(55);
    // This image and the next are invisible in two different ways, and neither may be listed: the
    // background, two images and the text make the four objects.
    list.add<Image>("hidden.png", Size{20, 20}).setVisible(false);
    list.add<Image>("faded.png", Size{20, 20}).setAlpha(0);
    // Quotes, a line break and letters beyond ASCII have to survive the way through JSON.
    probe.add<Text>("Größe \"1\"\n二", TextStyle{.font = config::fontApp}).setPosition({-50, 20});
    game.app().audioModule.play(Sound::tapCell);

    const Json stage = send("stage");
    EXPECT_EQ(stage["scene"], "probe");
    EXPECT_EQ(stage["alert"], nullptr);
    EXPECT_EQ(stage["sounds"], Json::array({"assets/sounds/tapCell.mp3"}));
    const Json& objects = stage["objects"];
    ASSERT_EQ(objects.size(), 4U) << objects;
    EXPECT_EQ(objects[0]["image"], "assets/img/background.jpg");
    EXPECT_FALSE(objects[0].contains("frame"));
    // The alpha is the list's 0.5 times the image's own 1, and the size is doubled by the list's
    // scale.
    EXPECT_EQ(objects[1],
              Json::parse(R"({"image": "assets/img/starsSheet.png", "frame": 2, "x": 330, "y": 410,
                                          "width": 40, "height": 20, "alpha": 0.5, "clipped": false})"));
    EXPECT_EQ(objects[2]["clipped"], true);
    EXPECT_EQ(objects[3]["text"], "Größe \"1\"\n二");
    EXPECT_EQ(objects[3]["clipped"], true) << "it lies off the screen";
    // Looking at the stage empties the list of sounds, so a second look tells only what was played
    // in between.
    EXPECT_EQ(send("stage")["sounds"], Json::array());
}

TEST_F(Commands, BadOnesAnswerWithAnErrorAndDoNothing) {
    const Duration before = game.app().stage.timeline().now();
    // Among these are missing and surplus arguments, bytes that are no UTF-8, numbers out of range
    // and a day that does not exist. "answer OK" fails because no alert is open, and "key Escape"
    // because the names of keys are case-sensitive.
    for (const char* line : {"",           "jump",       "\xFF\xFE",
                             "wait",       "wait -1",    "wait 1s",
                             "wait nan",   "wait 1e300", "tap 1",
                             "tap 1 2 3",  "down x 2",   "key",
                             "key Escape", "key ab",     "answer OK",
                             "exit now",   "wheel 1 2",  "date 2026-02-30T00:00:00",
                             "video",      "video x",    "shot /dev/null/a.png"})
        EXPECT_TRUE(send(line)["error"].is_string()) << line;
    // A line such as "tap 1 2 3" must be refused as a whole, before its usable part has any
    // effect.
    EXPECT_THAT(probe.events, IsEmpty());
    EXPECT_EQ(game.app().stage.timeline().now(), before);
    EXPECT_FALSE(game.hasExited());
}

TEST_F(Commands, InputArrivesAsTouchesAndKeys) {
    // The first two have no finger down and so reach nothing. The line with tabs, a fraction and a
    // carriage return is still a plain move, and "key escape" arrives under the name "back".
    run({"move 1 1", "up 1 1", "down 300 300", " move\t310.5  300\r", "up 310 300", "tap 200 200",
         "key escape"});
    EXPECT_THAT(probe.events,
                ElementsAre("began", "moved", "ended", "began", "ended", "back down", "back up"));
}

TEST_F(Commands, WaitMovesTimersAndTheCalendarByExactlyThatMuch) {
    // One second before the year ends, so the timer and the change of date fall on the same
    // millisecond: after 999 ms neither has come, after one more both have.
    game.setDate("2026-12-31T23:59:59");
    const Calendar& calendar = game.app().platform.calendar;
    bool isDue = false;
    probe.after(1000ms, [&] { isDue = true; });
    run({"wait 999"});
    EXPECT_FALSE(isDue);
    EXPECT_EQ(calendar.today(), (rules::Date{2026, 12, 31}));
    run({"wait 1"});
    EXPECT_TRUE(isDue);
    EXPECT_EQ(calendar.today(), (rules::Date{2027, 1, 1}));
}

TEST_F(Commands, ASuspendedGameSavesOnceAndStandsStillWhileTheDayGoesOn) {
    bool isDue = false;
    probe.after(100ms, [&] { isDue = true; });
    const auto start = game.driver().calendar().now();
    // The first suspend cancels the touch in progress and saves, and the second adds nothing. The
    // finger's release and the key go unnoticed, and the wait moves the calendar but not the
    // timer.
    run({"down 300 300", "suspend", "suspend", "up 300 300", "key a", "wait 5000"});
    EXPECT_EQ(std::count(game.console().begin(), game.console().end(), "PAUSANDO O CERRANDO"), 1);
    EXPECT_THAT(probe.events, ElementsAre("began", "cancelled"));
    EXPECT_FALSE(isDue);
    EXPECT_EQ(game.driver().calendar().now() - start, 5s);

    // The timer needs its full 100 ms after the tap, since none of the 5000 ms counted for it.
    run({"tap 300 300", "wait 100"});
    EXPECT_TRUE(isDue) << "a touch resumes";
    EXPECT_FALSE(game.driver().audio().isPaused());
}

TEST_F(Commands, AlertsTakeAllInputAndWaitTheirTurn) {
    const Json objectsBefore = send("stage")["objects"];
    std::vector<int> answers;
    const auto note = [&](int button) { answers.push_back(button); };
    game.app().platform.dialogs.showAlert({"First", "Really?", {"Yes", "Not now"}}, note);
    // This one waits behind the first, so the stage names only the first alert and still lists the
    // same objects as before.
    game.app().platform.dialogs.showAlert({"Second", "", {"One", "Two", "Three"}}, note);
    EXPECT_EQ(send("stage")["alert"],
              Json::parse(R"({"title": "First", "message": "Really?", "buttons": ["Yes", "Not now"]})"));
    EXPECT_EQ(send("stage")["objects"], objectsBefore);

    // Neither the tap beside the alert nor the back key answers it or reaches the scene. The
    // answer then closes it and brings up the second, which has no button "Yes", hence the error
    // that follows.
    run({"tap 100 10", "key back", "answer Not now"});
    EXPECT_TRUE(send("answer Yes").contains("error"));
    game.tap(text("Three"));
    // Answers are counted from zero: "Not now" is 1 in the first alert, "Three" is 2 in the
    // second.
    EXPECT_THAT(answers, ElementsAre(1, 2));
    EXPECT_THAT(probe.events, IsEmpty());
    EXPECT_FALSE(game.alert());
    EXPECT_THAT(game.texts(), IsEmpty());
}

TEST_F(Commands, ShotWritesWhatTheWindowShows) {
    // A blue square over the window's first pixel, so that the first four bytes of the shot tell
    // both the place and the order of red, green, blue and alpha.
    probe.add<Rectangle>(Size{20, 20}, Color{0, 0, 1}).setPosition(game.app().screen.visible.topLeft());
    // The name holds a space, so the command must take the rest of the line as one path.
    run({"shot " + game.driver().files().pathFor(Folder::documents, "a shot.png")});
    const auto shot = decodeImage(game.readFile("a shot.png", Folder::documents).value_or(""));
    ASSERT_TRUE(shot);
    EXPECT_EQ((PixelSize{shot->width, shot->height}), portrait);
    EXPECT_THAT(std::span(shot->pixels).first(4), ElementsAre(0, 0, 255, 255));
}

TEST_F(Commands, TheGameCanAskToExit) {
    probe.after(50ms, [&] { game.app().platform.system.requestExit(); });
    run({"wait 100"});
    EXPECT_TRUE(game.hasExited());
    EXPECT_THAT(game.console(), testing::Contains("PAUSANDO O CERRANDO"));
}

TEST_F(Commands, RestartSavesFirstAndKillDoesNot) {
    game.app().sceneVariables.bombs = 9;
    // The restart keeps the 9 because it saves on the way out. The date that was set outlives it
    // as well, and waiting five seconds does not reach the next day.
    run({"date 2026-04-01T08:00:00", "restart", "wait 5000"});
    EXPECT_EQ(game.scene(), "probe");
    EXPECT_EQ(game.app().platform.calendar.today(), (rules::Date{2026, 4, 1}));
    game.app().sceneVariables.bombs = 4;
    run({"kill"});
    // The 4 was never saved, so the game comes back with the value from the restart.
    EXPECT_EQ(game.app().sceneVariables.bombs, 9);
}

TEST(Stage, NamesWhatThePortalWasAskedSinceTheLastLook) {
    TestGame game(probing({.build = builds::web("poki")}));
    const auto portalCalls = [&] { return Json::parse(runCommand(game.driver(), "stage"))["portal"]; };
    // The first look also tells what the game asked while it started; each look clears the list
    // for the next.
    EXPECT_EQ(portalCalls(), Json::array({"init", "saveGameData"}));
    game.app().myModule.siteAPI.gameplayStop();
    EXPECT_EQ(portalCalls(), Json::array({"gameplayStop"}));
    EXPECT_EQ(portalCalls(), Json::array());
}

TEST(Alerts, FitTheScreenHoweverMuchTheySay) {
    std::string message;
    // The Japanese sentences have no spaces and nothing separates them from the next Russian one,
    // so lines must also break between characters.
    for (int i = 0; i < 12; ++i)
        message += "Приложение не может открыть файл. ゲームを続けますか。";
    for (const GameSetup& setup :
         {GameSetup{}, GameSetup{.window = landscape}, GameSetup{.build = builds::win32}}) {
        TestGame game(probing(setup));
        game.app().platform.dialogs.showAlert(
            {"Achtung", message, {"Datenschutzeinstellungen jetzt überprüfen", "Nein"}}, {});
        const Rect screen = game.app().screen.visible;
        // Title, message and two buttons.
        EXPECT_EQ(game.texts().size(), 4U);
        // The empty string is part of every text, so this finds them all. A box united with the
        // screen equals the screen only when it lies within it.
        for (const StageObject& words : game.findAll(textContaining("")))
            EXPECT_EQ(words.bounds.united(screen), screen) << *words.text;
    }
}

TEST(Videos, EndAsTheCommandLineSaysUntilTheDriverIsToldOtherwise) {
    TestGame game({.build = builds::google, .videos = AdsStandIn::Video::failed});
    const StandIns& standIns = game.standIns();
    EXPECT_EQ(standIns.ads.video, AdsStandIn::Video::failed);
    EXPECT_FALSE(standIns.portal.hasVideos);

    EXPECT_EQ(runCommand(game.driver(), "video rewarded"), "{}");
    EXPECT_EQ(standIns.ads.video, AdsStandIn::Video::rewarded);
    EXPECT_TRUE(standIns.portal.hasVideos);
    // The command changed only the running game; a restart takes the setup's value again.
    game.restart();
    EXPECT_EQ(game.standIns().ads.video, AdsStandIn::Video::failed);
}

TEST(Restarts, KeepWhatWasSavedOnExitAndLoseWhatWasNot) {
    TestGame game(probing({.locale = "de_AT"}));
    EXPECT_EQ(game.app().lang(), Language::german);
    game.app().sceneVariables.bombs = 9;
    game.setDate("2026-04-01T08:00:00");
    game.restart();
    EXPECT_EQ(game.app().sceneVariables.bombs, 9);
    EXPECT_EQ(game.app().platform.calendar.today(), (rules::Date{2026, 4, 1}));

    game.app().sceneVariables.bombs = 4;
    // Starts anew without the exit that `restart` goes through, so the 4 is lost and the saved 9
    // returns.
    game.start();
    EXPECT_EQ(game.app().sceneVariables.bombs, 9);
}

} // namespace
} // namespace quarvel::test
