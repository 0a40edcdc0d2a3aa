#include "app/texts/language.h"
#include "engine/text.h"
#include "screens/screens_game.h"

namespace quarvel::test {
namespace {

using rules::Mode;
using testing::ElementsAre;

const Query share = frame(globalSheet, GlobalFrame::share);
const Query miniGames = image("secretBttn3.png");

TEST(Menu, EachButtonLeadsToItsSceneWithItsMode) {
    struct Case {
        Query button;
        bool isNewPlayer;
        std::string_view scene;
        Mode mode;
    };
    // The rows share one game, so their order counts. Help and the mini games do not set a mode:
    // they expect daily because the row before them chose it.
    const Case cases[] = {
        {text("Dynamic"), true, "tutorial", Mode::dynamic},
        {text("Classic"), true, "tutorial", Mode::classic},
        {text("Dynamic"), false, "game", Mode::dynamic},
        {text("Classic"), false, "game", Mode::classic},
        {button::daily, true, "dailyScene", Mode::daily},
        {button::help, true, "helpScene", Mode::daily},
        {miniGames, true, "miniScene", Mode::daily},
    };
    ScreensGame game;
    for (const Case& one : cases) {
        SCOPED_TRACE(one.button.description);
        // This flag decides whether a mode button leads to the tutorial or straight to the board.
        game.variables().primeraVez = one.isNewPlayer;
        game.press(one.button);
        EXPECT_EQ(game.scene(), one.scene);
        EXPECT_EQ(game.myModule().mode, one.mode);
        EXPECT_THAT(game.sounds(), ElementsAre("tapDrunelBttn"));
        // Returns to the menu so that the next row finds its button.
        game.visit("menu");
    }
}

TEST(Menu, OfTwoButtonsTappedAtOnceTheFirstKeepsItsMode) {
    ScreensGame game;
    game.variables().primeraVez = false;
    game.tap(text("Dynamic"));
    // The second button is pressed 50 ms after the first, while the first change of scene is still
    // under way. It must alter neither the target scene nor the mode.
    game.wait(50ms);
    game.press(button::daily);
    EXPECT_EQ(game.scene(), "game");
    EXPECT_EQ(game.myModule().mode, Mode::dynamic);
}

TEST(Menu, DynamicAsksForAnUpdateAfterItsLastLevel) {
    ScreensGame game({.locale = "de"});
    game.variables().primeraVez = false;
    // 257 is the first value that is refused and 256 the last that still opens the board, so both
    // sides of the limit are tested.
    game.myModule().progress.lastLevel[Mode::dynamic] = 257;
    game.tap(text("Dynamisch"));
    game.wait(110ms);
    ASSERT_TRUE(game.alert());
    EXPECT_EQ(game.alert()->title, "Update required!");
    // The message follows the language, while the title and the button stay in English even in a
    // German game.
    EXPECT_EQ(game.alert()->message, language::updateRequired.de);
    // The refused press must leave the mode as it was before.
    EXPECT_EQ(game.myModule().mode, Mode::classic);
    game.answer("GOT IT");

    game.myModule().progress.lastLevel[Mode::dynamic] = 256;
    game.press(text("Dynamisch"));
    EXPECT_EQ(game.scene(), "game");
}

TEST(Menu, ShowsWhatTheBuildHas) {
    const ScreensGame storeless;
    EXPECT_FALSE(storeless.sees(share));
    EXPECT_TRUE(storeless.sees(miniGames));

    const ScreensGame web({.build = builds::web()});
    EXPECT_FALSE(web.sees(share) || web.sees(miniGames));
    const float columnTop = web.find(frame(globalSheet, GlobalFrame::emblem)).bounds.top;
    // The column runs from the top of the emblem to the bottom of the daily block, and its middle
    // must lie at 512 when these buttons are absent.
    EXPECT_FLOAT_EQ((columnTop + web.find(image("dailyBlock.png")).bounds.bottom) / 2, 512);

    ScreensGame google(
        {.build = builds::google, .prepare = [](StandIns& s) { s.device.androidApiLevel = 33; }});
    EXPECT_THAT(google.standIns().device.requestedPermissions,
                ElementsAre("android.permission.POST_NOTIFICATIONS"));
    google.press(share);
    EXPECT_EQ(google.standIns().sharing.shared.size(), 1U);
}

TEST(Menu, ANarrowScreenMovesTheCornerButtonsOutOfTheHelpButtonsWay) {
    const ScreensGame game({.build = builds::google, .window = PixelSize{400, 1000}});
    // Both corner buttons move to the top edge, while the help button remains near the bottom,
    // below 900.
    EXPECT_FLOAT_EQ(game.find(button::settings).bounds.top, 30);
    EXPECT_FLOAT_EQ(game.find(share).bounds.top, 30);
    EXPECT_GT(game.find(button::help).bounds.top, 900);
}

TEST(Menu, BothModeLabelsShrinkAlikeAndGrowBack) {
    ScreensGame game({.locale = "ru"});
    // Reads the font size from the text object itself. The label must be on the stage as a Text,
    // as the cast to a reference throws otherwise.
    const auto sizeOf = [&](std::string_view label) {
        return dynamic_cast<const Text&>(*game.find(text(label)).object).style().size;
    };
    // 28 is the full size. The long Russian word forces a smaller one, and the shorter word must
    // take the same size although it might fit at a larger one.
    EXPECT_LT(sizeOf("Классический"), 28);
    EXPECT_EQ(sizeOf("Динамичный"), sizeOf("Классический"));
    // The two German words have as many letters, and the second is the wider.
    game.app().setLanguage(Language::german);
    EXPECT_LE(game.find(text("Dynamisch")).bounds.width(), 120);
    game.app().setLanguage(Language::english);
    // The size must be worked out afresh for each language and not carried over from the smaller
    // labels before.
    EXPECT_EQ(sizeOf("Classic"), 28);
}

TEST(Menu, TheBackKeyClosesOnePopupAtATimeAndThenAsksToExit) {
    ScreensGame game;
    // The wait gives a popup time to open or close before the next key, so that two presses are
    // not taken as one.
    const auto back = [&] {
        game.key("back");
        game.wait(1s);
    };
    const Query question = text(language::exit.en.question);
    game.press(button::settings);
    game.press(text("Change"));
    back();
    EXPECT_TRUE(!game.sees(text("LANGUAGE")) && game.sees(text("SETTINGS")));
    back();
    EXPECT_FALSE(game.sees(text("SETTINGS")) || game.sees(question));
    back();
    EXPECT_TRUE(game.sees(question));
    // With the question open, the back key counts as staying: it closes the question and does not
    // quit.
    back();
    EXPECT_FALSE(game.sees(question));

    back();
    game.press(text("Stay"));
    EXPECT_FALSE(game.hasExited() || game.sees(question));
    back();
    game.press(text("Quit"));
    EXPECT_TRUE(game.hasExited());
}

TEST(Menu, AQuestionToQuitAskedOnTheWayOutStaysBehind) {
    ScreensGame game;
    const Query question = text(language::exit.en.question);
    game.tap(miniGames);
    // The key arrives after the tap on the mini games but before the menu has been left.
    game.key("back");
    game.wait(1s);
    EXPECT_EQ(game.scene(), "miniScene");
    EXPECT_FALSE(game.sees(question));

    game.visit("menu");
    // One press must bring up the question. Had the earlier one stayed open on the menu, this
    // press would close it and the check below would fail.
    game.key("back");
    game.wait(1s);
    EXPECT_TRUE(game.sees(question));
}

TEST(Portal, PokiShowsAnAdOnEveryWayToTheBoard) {
    ScreensGame game({.build = builds::web("poki")});
    const auto adsAfter = [&](const Query& button) {
        // A reference to the portal's own list, so clearing it discards the earlier calls and the
        // count covers this press alone.
        std::vector<std::string>& calls = game.standIns().portal.calls;
        calls.clear();
        game.press(button);
        return std::count(calls.begin(), calls.end(), "loadInterstitial(true)");
    };
    // A new player is led to the tutorial first, so no ad is due yet. Skipping it leads to the
    // board and brings the ad.
    EXPECT_EQ(adsAfter(text("Classic")), 0);
    EXPECT_EQ(adsAfter(button::skip), 1);
    // The board was reached just before, so the back button of both screens returns to it, and
    // each return must show one ad.
    for (const auto scene : {sceneName::scoreScene, sceneName::skinScene}) {
        game.visit(scene);
        EXPECT_EQ(adsAfter(button::back), 1) << scene;
    }
    game.variables().primeraVez = false;
    game.visit("menu");
    EXPECT_EQ(adsAfter(text("Classic")), 1);
    EXPECT_EQ(game.scene(), "game");
}

} // namespace
} // namespace quarvel::test
