// The button and the settings panel, each on a scene of its own.
#include "app/sheets.h"
#include "app/widgets/settings_panel.h"
#include "support/test_game.h"

namespace quarvel::test {
namespace {

using testing::ElementsAre;

// Puts plain scenes under the names menu and scoreScene, so that the widget under test is the only
// thing on them and a tap on View still has somewhere to go. Any extraScenes in the given setup
// are replaced.
GameSetup onEmptyScenes(GameSetup setup = {}) {
    setup.extraScenes = {sceneEntry<Scene>(sceneName::menu), sceneEntry<Scene>(sceneName::scoreScene)};
    return setup;
}

// A game with a single button that counts its actions. Members are initialised in the order of
// their declaration, so game has to stand before button, which refers to a widget added to that
// game's scene.
class Button : public testing::Test {
protected:
    static constexpr Vec2 center{384, 500};

    Button() {
        button.setPosition(center);
        button.onPress({}, [this] { ++actions; });
    }

    TestGame game{onEmptyScenes()};
    TouchButton& button =
        game.sceneAs<Scene>().add<TouchButton>(game.app(), globalSheet, GlobalFrame::back, Size{60, 60});
    int actions = 0;
};

TEST_F(Button, ActsOnceAfterItsDelayAndThenRests) {
    game.down(center);
    EXPECT_FLOAT_EQ(button.face().exposure(), 0.3f);
    game.up(center);
    // Counted from the release, the action comes between 90 and 110 ms. The tap at 90 ms falls in
    // the delay and must not bring a second action.
    game.wait(90ms);
    game.tap(center);
    EXPECT_EQ(actions, 0);
    game.wait(20ms);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(button.face().exposure(), 0);

    // Now 590 ms after the release the button still rests: the tap neither acts nor sounds, so a
    // single sound has been heard so far. At 610 ms it takes taps again, which makes 2 actions.
    game.wait(480ms);
    game.tap(center);
    EXPECT_THAT(game.sounds(), ElementsAre("tapDrunelBttn"));
    game.wait(20ms);
    game.tap(center);
    game.wait(1s);
    EXPECT_EQ(actions, 2);
}

TEST_F(Button, AFingerThatStraysFartherThanItsWidthDropsThePressForGood) {
    // The button is 60 wide, so 61 is too far and 59 is not. The finger returns to the centre
    // before it lifts, to show that a dropped press stays dropped. The count is never reset, so
    // the order matters: 0 after the first round, 1 after the second.
    for (const float stray : {61.0f, 59.0f}) {
        game.down(center);
        game.move(center + Vec2{stray, 0});
        game.move(center);
        game.up(center);
        game.wait(1s);
        EXPECT_EQ(actions, stray > 60 ? 0 : 1);
        EXPECT_EQ(button.face().exposure(), 0);
    }
}

const Query closeButton = frame(globalSheet, GlobalFrame::closePopup);
const Query marker = frame(globalSheet, GlobalFrame::radioOn);
const Query radio = frame(globalSheet, GlobalFrame::radioOff);

/// A game whose only scene has a settings panel, which is open.
class PanelGame : public TestGame {
public:
    enum class Kind { menu, pause };

    explicit PanelGame(Kind kind, GameSetup setup = {}) : TestGame(onEmptyScenes(std::move(setup))) {
        // Makes a callback that appends its own name to events, so that the order of the panel's
        // calls can be compared as a list.
        const auto note = [this](std::string event) { return [this, event] { events.push_back(event); }; };
        SettingsOptions options;
        // The pause callbacks are what turns the panel into the pause version; on the menu they
        // are left unset.
        if (kind == Kind::pause)
            options.pause = {note("paused"), note("resumed"), note("chosen"), note("restart"), note("menu")};
        auto& host = sceneAs<Scene>();
        // The dim layer is an argument of the call and so joins the scene before the panel does.
        // open() uses the pointer and must come after this.
        panel = &host.add<SettingsPanel>(app(), host.add<DimLayer>(), options);
        open();
    }

    // Waits until the panel has slid in, since taps during the slide are not taken as usual.
    void open() {
        panel->open();
        wait(1s);
    }

    // Taps where the column of radio buttons meets the row with this name. Whichever unmarked
    // radio is found serves, as only its x is used.
    void pickRow(std::string_view name) { tap({find(radio).center().x, find(text(name)).center().y}); }
    bool marks(std::string_view name) const { return find(marker).center().y == find(text(name)).center().y; }

    SettingsPanel* panel = nullptr;
    std::vector<std::string> events;
};

using Kind = PanelGame::Kind;

TEST(SettingsPanel, HasAVersionLineOnTheMenuAndTwoButtonsAsThePause) {
    EXPECT_THAT(PanelGame(Kind::menu).texts(),
                ElementsAre("SETTINGS", "Sound", "Language", "Change", "Scores", "View", "v. 1.3.4"));
    EXPECT_THAT(PanelGame(Kind::pause).texts(),
                ElementsAre("PAUSED", "Sound", "Language", "Change", "Scores", "View", "Menu", "Restart"));

    PanelGame web(Kind::menu, {.build = builds::web(), .window = landscape});
    EXPECT_TRUE(web.sees(text("v. 1.0.0")));
    EXPECT_FLOAT_EQ(web.find(image("settPopup2.png")).bounds.height(), 412);
    web.press(text("Change"));
    EXPECT_EQ(web.find(text("Deutsche")).center().y - web.find(text("Portugaise")).center().y, 40);
}

TEST(SettingsPanel, EveryWayOutResumesThePlayOnceAndBeforeItsOwnAction) {
    const Query home = frame(globalSheet, GlobalFrame::home);
    const Query restart = frame(globalSheet, GlobalFrame::restart);
    PanelGame game(Kind::pause);
    // Returns the events from one opening to the closing and empties the list for the next round.
    // The constructor has already opened the panel, so in the first round open() finds it open,
    // and that must not add a second "paused".
    const auto eventsOf = [&](const Callback& action) {
        game.open();
        action();
        game.wait(1s);
        EXPECT_TRUE(game.panel->isClosed());
        return std::exchange(game.events, {});
    };
    EXPECT_THAT(eventsOf([&] { game.tap(closeButton); }), ElementsAre("paused", "resumed"));
    EXPECT_THAT(eventsOf([&] { game.tap({120, 100}); }), ElementsAre("paused", "resumed"));
    EXPECT_THAT(eventsOf([&] { game.tap(restart); }), ElementsAre("paused", "chosen", "resumed", "restart"));
    // Two buttons in quick succession: the first one wins, and the restart leaves no trace in the
    // events.
    const auto tapBoth = [&] {
        game.tap(home);
        game.tap(restart);
    };
    EXPECT_THAT(eventsOf(tapBoth), ElementsAre("paused", "resumed", "menu"));
    // This comes last because it leaves the scene that the panel stands on.
    EXPECT_THAT(eventsOf([&] { game.tap(text("View")); }), ElementsAre("paused", "resumed"));
    EXPECT_EQ(game.scene(), "scoreScene");
}

TEST(SettingsPanel, StaysForADragOutsideATapOnItselfAndWhileItSlides) {
    PanelGame game(Kind::menu);
    // Begins outside the panel, where a tap would close it, but moves 20 down and so counts as a
    // drag.
    game.drag({120, 100}, {120, 120});
    game.press(text("SETTINGS"));
    EXPECT_TRUE(game.sees(text("SETTINGS")));

    game.press(text("Change"));
    game.tap({120, 100});
    game.wait(1s);
    EXPECT_TRUE(game.sees(text("LANGUAGE")));
    // Three requests 100 ms apart fall into one slide. Each is answered with true, but together
    // they close just the language list; the settings behind it must remain.
    for (int press = 0; press < 3; ++press) {
        EXPECT_TRUE(game.panel->closeTopmost());
        game.wait(100ms);
    }
    game.wait(1s);
    EXPECT_TRUE(game.sees(text("SETTINGS")) && !game.sees(text("LANGUAGE")));
}

TEST(SettingsPanel, TheSwitchTurnsTheSoundOffAndOn) {
    PanelGame game(Kind::menu);
    game.tap(frame(globalSheet, GlobalFrame::switchOn));
    EXPECT_FALSE(game.app().sceneVariables.soundIndex);
    EXPECT_THAT(game.sounds(), ElementsAre("switch"));
    game.tap(frame(globalSheet, GlobalFrame::switchOff));
    EXPECT_TRUE(game.app().sceneVariables.soundIndex);
}

TEST(LanguagePanel, OnlyOkCommitsTheMarkedRow) {
    for (const Kind kind : {Kind::menu, Kind::pause}) {
        PanelGame game(kind);
        game.press(text("Change"));
        game.pickRow("Español");
        EXPECT_TRUE(game.marks("Español"));
        // Closing without OK drops the choice, so the list marks English again when it reopens.
        game.press(closeButton);
        game.press(text("Change"));
        EXPECT_TRUE(game.marks("English"));

        game.pickRow("Español");
        // Reading the sounds empties the list, so that the check below sees just those that follow
        // the tap on OK.
        game.sounds();
        game.tap(text("OK"));
        game.wait(50ms);
        // After 50 ms the menu already has the new language while the pause still has the old one.
        // A second later both show Spanish texts.
        EXPECT_EQ(game.app().lang(), kind == Kind::menu ? Language::spanish : Language::english);
        game.wait(1s);
        EXPECT_THAT(game.sounds(), ElementsAre("tapDrunelBttn", "closePopup"));
        EXPECT_TRUE(game.sees(text("Sonido")) && !game.sees(marker));
    }
}

TEST(LanguagePanel, ADragScrollsWithoutPickingAndTheListReopensAtItsTop) {
    PanelGame game(Kind::menu);
    game.press(text("Change"));
    const Vec2 lowRadio = game.find(radio).center();
    // The drag starts on a radio button, where a tap would pick the row. That English is still the
    // language after OK shows that nothing was picked.
    game.drag(lowRadio, lowRadio - Vec2{0, 500});
    game.wait(2s);
    EXPECT_TRUE(game.sees(text("Türk")));
    game.press(text("OK"));
    EXPECT_EQ(game.app().lang(), Language::english);
    game.press(text("Change"));
    EXPECT_TRUE(game.marks("English"));
}

} // namespace
} // namespace quarvel::test
