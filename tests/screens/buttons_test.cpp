// How the buttons of every screen answer a finger: their light, their sound and how far a press may stray.
#include "screens/screens_game.h"

#include "rules/saved_board.h"

#include <algorithm>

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

const Query skins = frame(globalSheet, GlobalFrame::skins);
const Query gameHelp = frame(globalSheet, GlobalFrame::help);
const Query paused = text("PAUSED");

Query skin(int number) {
    return frame(numerosSheet(number), TileFrame::preview);
}

/// The preferences of a player past the tutorial, at a Classic level without tips.
std::map<std::string, std::string> playerAt(int level, bool isNewPlayer = false) {
    return {{"app.json", R"({"primeraVez": )" + std::to_string(int{isNewPlayer}) + R"(, "lastLevel1": )" +
                             std::to_string(level) + "}"}};
}

struct Tap {
    /// Nothing, with nowhere `at`, is the back key.
    std::optional<Query> on;
    /// After the tap before.
    Duration delay = 40ms;
    /// A place of its own, beside what the screen shows.
    std::optional<Vec2> at;
};

/// Below the panels and questions, on the veil that dims the screen behind them.
Tap beside(Duration delay = 40ms) {
    return {.delay = delay, .at = Vec2{150, 900}};
}

const std::optional<Query> backKey;

/// The taps, and what is on the screen afterwards.
struct QuickTaps {
    std::string title;
    GameSetup setup;
    /// Opens what the buttons lie on, one press after another.
    std::vector<Query> path;
    /// The places are those before the first tap, as a quick finger finds them.
    std::vector<Tap> taps;
    /// From the first tap on, the scenes that were current in turn, while time passes and `then` is
    /// pressed.
    std::vector<std::string_view> visited;
    std::vector<Query> then;
    std::vector<Query> seen;
    std::vector<Query> unseen;
    /// Seen from left to right.
    std::vector<Query> inARow;
    Duration settleTime = 2s;
};

std::vector<QuickTaps> quickTaps() {
    const GameSetup classic3{.scene = "game", .files = playerAt(3)};
    const Query question = text("Add numbers?");
    const Query restartButton = frame(globalSheet, GlobalFrame::restart);
    const Query homeButton = frame(globalSheet, GlobalFrame::home);
    const auto codeDigit = [](int digit) {
        return image("code" + std::to_string(digit) + ".png").within(Rect{96, 100, 672, 200});
    };
    const auto codeKey = [](int digit) {
        return image("code" + std::to_string(digit) + ".png").within(Rect{96, 620, 672, 1024});
    };
    std::vector<QuickTaps> cases = {
        // While the action of a button is due, the other buttons of its screen and the back key do nothing.
        {"settings, then skins", classic3, {}, {{gameSettings}, {skins}}, {"game"}, {}, {paused}},
        {"settings, then help", classic3, {}, {{gameSettings}, {gameHelp}}, {"game"}, {}, {paused}},
        {"help, then skins",
         classic3,
         {},
         {{gameHelp}, {skins}},
         {"game", "tutorial", "game"},
         {button::skip}},
        {"skins, then help",
         classic3,
         {},
         {{skins}, {gameHelp}},
         {"game", "skinScene", "game"},
         {button::back}},
        {"menu, then restart", classic3, {gameSettings}, {{homeButton}, {restartButton}}, {"game", "menu"}},
        {"Classic, then help",
         {.files = playerAt(3)},
         {},
         {{text("Classic")}, {button::help}},
         {"menu", "game", "menu"},
         {gameSettings, homeButton}},
        {"Classic, then help, for a new player",
         {.files = playerAt(1, true)},
         {},
         {{text("Classic")}, {button::help}},
         {"menu", "tutorial", "game"},
         {button::skip}},
        {"daily back, then play",
         {.scene = "dailyScene", .mode = rules::Mode::daily},
         {},
         {{button::back}, {button::playDaily}},
         {"dailyScene", "menu", "dailyScene"},
         {button::daily}},
        // The daily board opens with the tip on its gems.
        {"daily play, then back",
         {.scene = "dailyScene", .mode = rules::Mode::daily},
         {},
         {{button::playDaily}, {button::back}},
         {"dailyScene", "game"}},
        {"hub: 2048, then back",
         {.scene = "miniScene"},
         {},
         {{image("mini1.png")}, {button::back}},
         {"miniScene", "dosMil48"}},
        // Two cards of the skin chooser: only the first is chosen, and the board shows it.
        {"skin 2, then skin 1",
         classic3,
         {skins},
         {{skin(2)}, {skin(1)}},
         {"skinScene", "game"},
         {button::back},
         {frame(numeros2Sheet)},
         {frame(numeros1Sheet)}},
        // The video's reward lands on the chooser, which has stayed.
        {"a locked skin, then back",
         {.build = builds::google, .scene = "game", .files = playerAt(3)},
         {skins},
         {{skin(3)}, {button::back}},
         {"skinScene"},
         {},
         {text("1")},
         {},
         {},
         5s},
        // The arrow itself is inactive until its month is shown.
        {"previous month twice",
         {.scene = "dailyScene",
          .mode = rules::Mode::daily,
          .files = {{"app.json", "{}"}, {"dailyJson.json", R"({"y2026": {"m1": [3]}})"}}},
         {},
         {{button::previousMonth}, {button::previousMonth}},
         {"dailyScene"},
         {},
         {text("February 2026")}},
        // A button whose action runs at once holds nothing back.
        {"four digits",
         {.scene = "secretCode"},
         {},
         {{codeKey(1)}, {codeKey(2)}, {codeKey(3)}, {codeKey(4)}},
         {"secretCode"},
         {},
         {},
         {},
         {codeDigit(1), codeDigit(2), codeDigit(3), codeDigit(4)}},
        // A panel that an action has opened takes the touches from its first frame on.
        {"menu settings and Dynamic at once",
         {.files = playerAt(3)},
         {},
         {{button::settings}, {text("Dynamic"), 0ms}},
         {"menu"},
         {},
         {text("SETTINGS")}},
    };
    for (const Duration delay : {0ms, 40ms, 100ms}) {
        cases.push_back({"settings, then add",
                         classic3,
                         {},
                         {{gameSettings}, {button::add, delay}},
                         {"game"},
                         {},
                         {paused},
                         {question}});
    }
    for (const Duration delay : {0ms, 40ms, 80ms}) {
        cases.push_back({"skins, then the back key",
                         classic3,
                         {},
                         {{skins}, {backKey, delay}},
                         {"game", "skinScene", "game"},
                         {button::back},
                         {},
                         {paused}});
    }
    // A tap beside the settings panel closes nothing while the action of one of its buttons is due; alone,
    // each button acts as well.
    std::map<std::string, std::string> withOneAdd = playerAt(3);
    withOneAdd["board1.json"] = R"({"strLevel": "19", "adds": 1, "hints": 3})";
    const GameSetup classicWithOneAdd{.scene = "game", .files = withOneAdd};
    const auto adds = [](int count) { return frame(hintsSheet, count); };
    const Query languageTitle = text("LANGUAGE");
    using Quick = std::optional<Duration>;
    for (const Quick delay : {Quick(), Quick(40ms), Quick(90ms)}) {
        const auto taps = [&](const Query& first) {
            std::vector<Tap> all = {{first}};
            if (delay)
                all.push_back(beside(*delay));
            return all;
        };
        const auto title = [&](std::string_view button) {
            return std::string(button) + (delay ? ", then beside" : " alone");
        };
        cases.push_back({title("restart"),
                         classicWithOneAdd,
                         {gameSettings},
                         taps(restartButton),
                         {"game"},
                         {},
                         {adds(5)},
                         {paused, adds(1)}});
        cases.push_back({title("menu"), classic3, {gameSettings}, taps(homeButton), {"game", "menu"}});
        cases.push_back(
            {title("scores"), classic3, {gameSettings}, taps(text("View")), {"game", "scoreScene"}});
        cases.push_back({title("language"),
                         classic3,
                         {gameSettings},
                         taps(text("Change")),
                         {"game"},
                         {},
                         {languageTitle}});
        cases.push_back({title("menu's scores"),
                         {.files = playerAt(3)},
                         {button::settings},
                         taps(text("View")),
                         {"menu", "scoreScene"}});
        cases.push_back({title("menu's language"),
                         {.files = playerAt(3)},
                         {button::settings},
                         taps(text("Change")),
                         {"menu"},
                         {},
                         {languageTitle}});
    }
    // Once the action has run, a tap beside closes the panel as before.
    cases.push_back({"sound, then beside",
                     classic3,
                     {gameSettings},
                     {{frame(globalSheet, GlobalFrame::switchOn)}, beside()},
                     {"game"},
                     {gameSettings},
                     {frame(globalSheet, GlobalFrame::switchOff)}});
    cases.push_back(
        {"nothing, then beside", classic3, {gameSettings}, {beside()}, {"game"}, {}, {}, {paused}});
    // The language panel's veil only covers the screen.
    cases.push_back({"a language, then beside",
                     classic3,
                     {gameSettings, text("Change"), text("Español")},
                     {{text("OK")}, beside()},
                     {"game"},
                     {},
                     {text("PAUSA")},
                     {languageTitle}});

    // The pause panel of each mode, and the board's question, whose veil only covers the screen.
    const auto savedBoard = [](rules::Mode mode, std::string_view level) {
        const std::string number = std::to_string(rules::modeNumber(mode));
        return std::map<std::string, std::string>{
            {"app.json", R"({"primeraVez": 0, "lastLevel)" + number + R"(": 3})"},
            {"board" + number + ".json", R"({"strLevel": ")" + std::string(level) + R"(", "dateToPlay": ")" +
                                             rules::dateStamp({2026, 3, 5}) + R"("})"}};
    };
    for (const rules::Mode mode : {rules::Mode::dynamic, rules::Mode::daily}) {
        cases.push_back({"menu of another mode, then beside",
                         {.scene = "game", .mode = mode, .files = savedBoard(mode, "121343b1a9")},
                         {gameSettings},
                         {{homeButton}, beside()},
                         {"game", "menu"}});
    }
    cases.push_back({"Add, then beside",
                     classic3,
                     {button::add},
                     {{text("Add")}, beside()},
                     {"game"},
                     {},
                     {adds(4)},
                     {question}});

    // The back key closes the rate popup as its close button does, and nothing behind it; while the action
    // of one of the popup's buttons is due, it does nothing.
    const GameSetup rated{.build = builds::google, .scene = "game", .files = playerAt(2)};
    const std::vector<Query> toTheQuestion = {gameSettings, text("View"), button::back};
    const Query ratingQuestion = text("Enjoying Quarvel?");
    cases.push_back({"the back key over the rate popup",
                     rated,
                     toTheQuestion,
                     {{backKey}},
                     {"game"},
                     {},
                     {},
                     {ratingQuestion, paused}});
    cases.push_back({"the back key twice over the rate popup",
                     rated,
                     toTheQuestion,
                     {{backKey}, {backKey, 500ms}},
                     {"game"},
                     {},
                     {paused},
                     {ratingQuestion}});
    for (const Query& answer : {text("Rate"), text("Later"), button::closePopup}) {
        for (const Duration delay : {0ms, 40ms, 120ms}) {
            cases.push_back({"an answer, then the back key",
                             rated,
                             toTheQuestion,
                             {{answer}, {backKey, delay}},
                             {"game"},
                             {},
                             {},
                             {ratingQuestion, paused}});
        }
        cases.push_back({"an answer alone",
                         rated,
                         toTheQuestion,
                         {{answer}},
                         {"game"},
                         {},
                         {},
                         {ratingQuestion, paused}});
    }

    // A video that a button asks for covers the board, behind its spinner first: the back key pauses nothing
    // beneath, and the reward lands on the board in play.
    std::map<std::string, std::string> withoutHints = playerAt(3);
    withoutHints["board1.json"] = R"({"strLevel": "19", "adds": 5, "hints": 0})";
    const GameSetup videoForHints{.build = builds::google, .scene = "game", .files = withoutHints};
    const Query hintButton = frame(bttnsSheet, ItemFrame::hint);
    for (const Quick delay : {Quick(), Quick(0ms), Quick(200ms), Quick(1500ms)}) {
        std::vector<Tap> taps = {{hintButton}};
        if (delay)
            taps.push_back({backKey, *delay});
        cases.push_back({delay ? "a video, then the back key" : "a video alone",
                         videoForHints,
                         {},
                         taps,
                         {"game"},
                         {},
                         {frame(hintsSheet, 2)},
                         {paused},
                         {},
                         5s});
    }
    return cases;
}

TEST(Buttons, OneActionAtATimeOnAScreen) {
    for (const QuickTaps& one : quickTaps()) {
        SCOPED_TRACE(std::string(one.title) + " " +
                     std::to_string(static_cast<int>(one.taps.back().delay.count())) + " ms");
        TestGame game(one.setup);
        for (const Query& step : one.path)
            game.press(step);
        std::vector<std::optional<Vec2>> places;
        for (const Tap& tap : one.taps)
            places.push_back(tap.at   ? tap.at
                             : tap.on ? std::optional(game.find(*tap.on).center())
                                      : std::nullopt);

        std::vector<std::string> visited = {game.scene()};
        const auto note = [&] {
            if (visited.back() != game.scene())
                visited.push_back(game.scene());
        };
        for (std::size_t tap = 0; tap < one.taps.size(); ++tap) {
            if (tap > 0)
                game.wait(one.taps[tap].delay);
            if (places[tap])
                game.tap(*places[tap]);
            else
                game.key("back");
        }
        for (Duration waited{}; waited < one.settleTime; waited += 1000ms / 60) {
            game.wait(1000ms / 60);
            note();
        }
        for (const Query& step : one.then) {
            game.press(step);
            note();
        }

        EXPECT_THAT(visited, ElementsAreArray(one.visited));
        for (const Query& query : one.seen)
            EXPECT_TRUE(game.sees(query)) << query.description;
        for (const Query& query : one.unseen)
            EXPECT_FALSE(game.sees(query)) << query.description;
        std::vector<float> row;
        for (const Query& query : one.inARow)
            row.push_back(game.sees(query) ? game.find(query).center().x : -1);
        EXPECT_TRUE(std::is_sorted(row.begin(), row.end()) && (row.empty() || row.front() >= 0))
            << testing::PrintToString(row);
    }
}

} // namespace
} // namespace quarvel::test
