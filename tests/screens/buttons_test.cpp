// How the buttons of every screen answer a finger: their light, their sound and how far a press may stray.
#include "screens/screens_game.h"

namespace quarvel::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

struct Case {
    std::string_view scene;
    /// Opens what the button lies on, one press after another.
    std::vector<Query> path;
    Query face;
    /// When the face is shared, the one under this.
    std::optional<Query> label;
    float exposure;
    std::vector<std::string> pressSounds;
    /// Up to the action.
    std::vector<std::string> releaseSounds;
    /// In widths of the button, from its centre.
    float reach = 1;
    BuildInfo build = builds::storeless;
};

// The files are those that the sound table names: tapBttn1 plays "tapDrunelBttn", tapBttn2 "tapBttn1".
const std::string tapBttn1 = "tapDrunelBttn";
const std::string tapBttn2 = "tapBttn1";

const Query gameSettings = frame(globalSheet, GlobalFrame::gameSettings);
const Query languageButton = text("Change");

std::vector<Case> cases() {
    const Query rowButton = frame(globalSheet, GlobalFrame::rowButton);
    const Query modeButton = frame(globalSheet, GlobalFrame::modeButton);
    return {
        {"menu", {}, modeButton, text("Classic"), 0.4f, {}, {tapBttn1}, 0.5f},
        {"menu", {}, button::daily, {}, 0.4f, {}, {tapBttn1}, 0.5f},
        {"menu", {}, image("secretBttn3.png"), {}, 0.4f, {}, {tapBttn1}, 0.5f},
        {"menu", {}, button::settings, {}, 0.3f, {tapBttn2}, {}},
        {"menu", {}, frame(globalSheet, GlobalFrame::share), {}, 0.3f, {tapBttn1}, {}, 1, builds::google},
        {"menu", {}, button::help, {}, 0.3f, {tapBttn1}, {}},
        {"menu", {button::settings}, button::closePopup, {}, 0.3f, {"closePopup"}, {}},
        {"menu", {button::settings}, rowButton, languageButton, 0.3f, {tapBttn1}, {tapBttn2}},
        {"menu", {button::settings}, rowButton, text("View"), 0.3f, {tapBttn1}, {}},
        {"menu", {button::settings}, frame(globalSheet, GlobalFrame::switchOn), {}, 0, {"switch"}, {}},
        {"menu",
         {button::settings, languageButton},
         frame(globalSheet, GlobalFrame::wideButton),
         {},
         0.2f,
         {tapBttn1},
         {"closePopup"}},
        {"menu", {button::settings, languageButton}, button::closePopup, {}, 0.3f, {"closePopup"}, {}},
        {"game", {}, gameSettings, {}, 0.3f, {tapBttn2}, {}},
        {"game", {}, frame(globalSheet, GlobalFrame::skins), {}, 0.3f, {tapBttn1}, {}},
        {"game", {}, frame(globalSheet, GlobalFrame::help), {}, 0.3f, {tapBttn1}, {}},
        {"game", {gameSettings}, frame(globalSheet, GlobalFrame::home), {}, 0.2f, {tapBttn1}, {}},
        {"game", {gameSettings}, frame(globalSheet, GlobalFrame::restart), {}, 0.2f, {tapBttn1}, {}},
        {"game",
         {gameSettings, languageButton},
         frame(globalSheet, GlobalFrame::wideButton),
         {},
         0.2f,
         {tapBttn1},
         {}},
        {"dailyScene", {}, button::playDaily, {}, 0.3f, {tapBttn1}, {}},
        {"dailyScene", {}, button::back, {}, 0.3f, {tapBttn1}, {}},
        {"scoreScene", {}, button::back, {}, 0.3f, {tapBttn1}, {}},
        {"skinScene", {}, button::back, {}, 0.3f, {tapBttn1}, {}},
        {"helpScene", {}, button::back, {}, 0.3f, {tapBttn1}, {}},
        {"tutorial", {}, button::skip, {}, 0.2f, {tapBttn1}, {}},
        {"miniScene", {}, button::back, {}, 0.3f, {}, {tapBttn1}},
        {"miniScene", {}, image("mini1.png"), {}, 0.4f, {}, {tapBttn1}},
        {"dosMil48", {}, button::back, {}, 0.3f, {}, {tapBttn1}},
        {"dosMil48", {}, image("playNextLevelBttn.png"), {}, 0.3f, {}, {tapBttn1}},
        {"secretCode", {}, button::back, {}, 0.3f, {tapBttn1}, {}},
        {"secretCode", {}, frame(globalSheet, GlobalFrame::help), {}, 0.3f, {tapBttn1}, {}},
        {"howToSecret", {}, button::skip, {}, 0.2f, {tapBttn1}, {}},
    };
}

/// Opens the case's scene with everything on its way, and finds its button.
struct Opened {
    explicit Opened(const Case& one) : game({.build = one.build, .scene = std::string(one.scene)}) {
        for (const Query& step : one.path)
            game.press(step);
        face = one.label ? one.face.within(game.find(*one.label).bounds) : one.face;
        button = game.find(face);
        game.sounds();
    }

    float exposure() const { return game.find(face).object->exposure(); }
    /// So that a finger that strays stays on the screen.
    Vec2 towardsTheMiddle() const {
        return {button.center().x < game.app().screen.center().x ? 1.0f : -1.0f, 0};
    }

    TestGame game;
    Query face;
    StageObject button;
};

TEST(Buttons, EachLightsUpSoundsAndForgivesAStrayingFingerInItsOwnWay) {
    for (const Case& one : cases()) {
        SCOPED_TRACE(std::string(one.scene) + ": " + one.face.description);
        {
            Opened opened(one);
            const Vec2 center = opened.button.center();
            const Vec2 towardsTheMiddle = opened.towardsTheMiddle();
            opened.game.down(center);
            EXPECT_FLOAT_EQ(opened.exposure(), one.exposure);
            EXPECT_THAT(opened.game.sounds(), ElementsAreArray(one.pressSounds));
            opened.game.move(center + towardsTheMiddle * (one.reach * opened.button.bounds.width() - 2));
            EXPECT_FLOAT_EQ(opened.exposure(), one.exposure) << "held within reach";
            opened.game.up(center);
            opened.game.wait(150ms);
            EXPECT_THAT(opened.game.sounds(), ElementsAreArray(one.releaseSounds));
        }
        Opened strayed(one);
        const Vec2 center = strayed.button.center();
        strayed.game.down(center);
        strayed.game.move(center +
                          strayed.towardsTheMiddle() * (one.reach * strayed.button.bounds.width() + 2));
        EXPECT_EQ(strayed.exposure(), 0) << "dropped";
        strayed.game.up(center);
        strayed.game.wait(1s);
        EXPECT_EQ(strayed.game.scene(), one.scene);
        EXPECT_THAT(strayed.game.sounds(), ElementsAreArray(one.pressSounds));
    }
}

// Each button acts 100 ms after its release or at once, so a second tap 40 ms after the first falls
// within the first's delay.
TEST(Buttons, OfTwoTappedInQuickSuccessionOnlyTheFirstLeadsAway) {
    struct Case {
        std::string_view scene;
        bool isNewPlayer = false;
        Query first;
        Query second;
        std::string_view reached;
        /// The way back from there, and where it leads.
        std::vector<Query> back;
        std::string_view backTo;
    };
    const Query help = frame(globalSheet, GlobalFrame::help);
    const Query skins = frame(globalSheet, GlobalFrame::skins);
    const std::vector<Query> home = {gameSettings, frame(globalSheet, GlobalFrame::home)};
    const Case cases[] = {
        {"game", false, help, skins, "tutorial", {button::skip}, "game"},
        {"game", false, skins, help, "skinScene", {button::back}, "game"},
        // The help button acts at once, but not before the delayed action of the button tapped first.
        {"menu", true, text("Classic"), button::help, "tutorial", {button::skip}, "game"},
        {"menu", false, text("Classic"), button::help, "game", home, "menu"},
        {"dailyScene", false, button::back, button::playDaily, "menu", {button::daily}, "dailyScene"},
        // The daily board opens with the tip on its gems, which holds the settings button.
        {"dailyScene", false, button::playDaily, button::back, "game", {}, "game"},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(std::string(one.scene) + ": " + one.first.description + ", then " +
                     one.second.description);
        TestGame game({.scene = std::string(one.scene),
                       .mode = one.scene == "dailyScene" ? rules::Mode::daily : rules::Mode::classic});
        game.app().sceneVariables.primeraVez = one.isNewPlayer;
        const Vec2 second = game.find(one.second).center();
        std::vector<std::string> visited = {game.scene()};
        game.tap(one.first);
        game.wait(40ms);
        game.tap(second);
        for (int frame = 0; frame < 120; ++frame) {
            if (visited.back() != game.scene())
                visited.push_back(game.scene());
            game.wait(1000ms / 60);
        }
        EXPECT_THAT(visited, ElementsAre(one.scene, one.reached));
        for (const Query& step : one.back)
            game.press(step);
        EXPECT_EQ(game.scene(), one.backTo);
    }
}

} // namespace
} // namespace quarvel::test
