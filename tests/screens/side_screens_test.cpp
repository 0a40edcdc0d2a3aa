// The high scores, the skin chooser and the help centre.
#include "app/texts/help_scene_module.h"
#include "screens/screens_game.h"

namespace quarvel::test {
namespace {

using rules::Mode;
using testing::ElementsAre;
using testing::IsEmpty;

// Tries all nine pairs of origin and side screen in one running game, so an origin remembered from
// an earlier pair would show up as a wrong return.
TEST(SideScreens, GoBackToWhereverThePlayerCameFrom) {
    ScreensGame game;
    for (const auto origin : {sceneName::game, sceneName::gameConAvion, sceneName::menu}) {
        for (const auto screen : {sceneName::scoreScene, sceneName::skinScene, sceneName::helpScene}) {
            game.visit(origin);
            game.visit(screen);
            game.press(button::back);
            EXPECT_EQ(game.scene(), origin) << screen;
        }
    }
}

// Gives each test a running game with stored scores for the dynamic mode alone; the classic table
// stays empty. The game member is constructed before the constructor's body runs, so the file is
// written while the game is already running. The five scores all differ, so a value in the wrong
// row is noticed.
class Scores : public testing::Test {
protected:
    Scores() {
        game.writeFile("highScore2.json", rules::writeHighScores({.todayDate = "1|2020",
                                                                  .todayBestScore = 1,
                                                                  .weekBestScore = 20,
                                                                  .monthBestScore = 300,
                                                                  .yearBestScore = 4000,
                                                                  .bestEverScore = 50000}));
    }

    // The mode is set after the play scene is entered and before the scores open, because the
    // score screen picks its table by the mode it finds.
    void openIn(Mode mode) {
        game.visit("game");
        game.myModule().mode = mode;
        game.visit("scoreScene");
    }

    // Both the sign and the highlighted tab must stand over the label, within 1 unit horizontally.
    // One of them alone in the right place is not enough.
    bool isChosen(std::string_view tab) const {
        const float x = game.find(text(tab)).center().x;
        return std::abs(game.find(image("signScore.png")).center().x - x) < 1 &&
               std::abs(game.find(frame(modeBttnSheet, ModeTabFrame::selected)).center().x - x) < 1;
    }

    // The last frame of the crown stands for a finished animation. Returns false if it has not
    // appeared within the limit.
    bool crownPlaysWithin(Duration limit) {
        return game.waitUntil([&] { return game.sees(frame(starsSheet, StarsFrame::crownLast)); }, limit);
    }

    ScreensGame game;
};

TEST_F(Scores, ShowTheModeBeingPlayedOrElseTheOneShownLast) {
    // The daily mode has no table of its own. With none shown before, the classic one opens, with
    // five zeros as nothing is stored for it.
    openIn(Mode::daily);
    EXPECT_TRUE(isChosen("Classic"));
    EXPECT_EQ(game.findAll(text("0")).size(), 5U);

    openIn(Mode::dynamic);
    EXPECT_TRUE(isChosen("Dynamic"));
    EXPECT_THAT(game.texts(), ElementsAre("Scores", "Today", "1", "This week", "20", "This month", "300",
                                          "This year", "4000", "All time", "50000", "Classic", "Dynamic"));

    game.app().setLanguage(Language::german);
    // Daily again, but now the dynamic table was the last one shown and must come back, in the new
    // language.
    openIn(Mode::daily);
    EXPECT_TRUE(isChosen("Dynamisch") && game.sees(text("Heute")) && game.sees(text("Rekorde")));
}

TEST_F(Scores, OnlyTheOtherTabSwitchesAndTheCrownGreetsEachTable) {
    openIn(Mode::classic);
    // On opening, the crown ends between 400 and 900 ms. After a change of tab it must end within
    // 400 ms, so it plays there without the longer lead.
    EXPECT_FALSE(crownPlaysWithin(400ms));
    EXPECT_TRUE(crownPlaysWithin(500ms));
    game.press(text("Classic"));
    EXPECT_THAT(game.sounds(), IsEmpty());

    game.tap(text("Dynamic"));
    EXPECT_TRUE(isChosen("Dynamic") && game.sees(text("50000")));
    EXPECT_THAT(game.sounds(), ElementsAre("tapCell"));
    EXPECT_TRUE(crownPlaysWithin(400ms));
    // Looking at the other table must not change the mode that the player is in.
    EXPECT_EQ(game.myModule().mode, Mode::classic);
}

// Finds the card of a skin by the preview frame on that skin's own sheet.
Query skin(int number) {
    return frame(numerosSheet(number), TileFrame::preview);
}

std::size_t locks(const TestGame& game) {
    return game.findAll(frame(globalSheet, GlobalFrame::lock)).size();
}

TEST(Skins, ChoosingAnotherSavesTheBoardOfThePlaySceneThatThePlayerCameFrom) {
    for (const auto origin : {sceneName::game, sceneName::gameConAvion}) {
        ScreensGame game({.scene = std::string(origin)});
        // The reference is taken while the play scene is current and read again from the skin
        // screen, so it relies on that scene staying alive in the background.
        const auto& playScene = game.sceneAs<CountingPlayScene>();
        game.visit("skinScene");
        // Leaving for the skin screen may save the board too, so the count starts after the move
        // and measures the choice alone.
        const int savesOnTheWay = playScene.saves;
        // Skin 1 is already in use, so pressing it must not save again.
        game.press(skin(1));
        EXPECT_EQ(playScene.saves, savesOnTheWay);
        game.press(skin(5));
        EXPECT_EQ(playScene.saves, savesOnTheWay + 1);
        EXPECT_EQ(game.variables().numerosTile, 5);
        EXPECT_LT(distance(game.find(image("checkSelect.png")).center(), game.find(skin(5)).center()), 70);

        const Vec2 card = game.find(skin(2)).center();
        // A drag that begins on a card is no press: moving 40 down must leave skin 5 chosen.
        game.drag(card, card + Vec2{0, 40});
        game.wait(1s);
        EXPECT_EQ(game.variables().numerosTile, 5);
    }
}

TEST(Skins, TwoVideosOpenASkinWithoutChoosingIt) {
    ScreensGame game({.build = builds::google, .scene = "skinScene"});
    // Taps instead of pressing, then allows 5 s for the video to run and the reward to arrive.
    const auto watchVideo = [&] {
        game.tap(skin(3));
        game.wait(5s);
    };
    watchVideo();
    // One video is still to be watched, so the lock stays and all five are counted.
    EXPECT_TRUE(game.sees(text("1")));
    EXPECT_EQ(locks(game), 5U);

    game.standIns().ads.video = AdsStandIn::Video::closedEarly;
    watchVideo();
    // The digits after the t hold the videos left for skins 1 to 7. The third digit still reads 1,
    // so a video closed early does not count for skin 3.
    EXPECT_EQ(game.variables().tilesLocked.text(), "t0012222");

    game.standIns().ads.video = AdsStandIn::Video::rewarded;
    watchVideo();
    EXPECT_EQ(locks(game), 4U);
    // The second reward opens skin 3 but leaves skin 1 in use; choosing takes a press of its own.
    EXPECT_EQ(game.variables().numerosTile, 1);

    // A reward without a video that was started from a card must change no counter.
    game.app().adsModule.getReward();
    EXPECT_EQ(game.variables().tilesLocked.text(), "t0002222");
    // After the restart a press chooses skin 3 at once, which shows that the unlocking was stored.
    game.restart();
    game.press(skin(3));
    EXPECT_EQ(game.variables().numerosTile, 3);
}

TEST(Skins, AreLockedOnlyWhereAVideoCanOpenThem) {
    const std::pair<BuildInfo, std::size_t> cases[] = {
        {builds::storeless, 0}, {builds::win32, 0}, {builds::web(), 0},
        {builds::simulator, 5}, {builds::apple, 5}, {builds::web("poki"), 5},
    };
    for (const auto& [build, locked] : cases) {
        ScreensGame game({.build = build});
        // Resets the locks to their initial value before the visit, so the number seen depends on
        // the build alone.
        game.variables().tilesLocked = {};
        game.visit("skinScene");
        EXPECT_EQ(locks(game), locked) << static_cast<int>(build.platform) << build.website;
        game.press(skin(7));
        // Where there are locks, the press on skin 7 must leave skin 1 in use; where there are
        // none, it chooses skin 7 directly.
        EXPECT_EQ(game.variables().numerosTile, locked == 0 ? 7 : 1);
    }
}

TEST(Help, EachRowOpensItsAnswerInTheLanguageOfTheVisit) {
    ScreensGame game;
    game.press(button::help);
    game.press(image("upArrow.png"));
    // Leaves the help without its back button and changes the language, so that texts kept from
    // the first visit would be noticed in the second.
    game.visit("menu");
    game.app().setLanguage(Language::russian);
    game.press(button::help);

    for (const helpSceneModule::Entry& entry : helpSceneModule::entries) {
        const Query question = text(entry.question.ru);
        // Taps 15 below the question's text and not on it, because the whole row has to react.
        game.tap({100, game.find(question).bounds.bottom + 15});
        EXPECT_FALSE(game.sees(question));
        for (const Phrase& paragraph : entry.answer.ru) {
            // An answer may contain an entry that stands for a picture. It is looked for as an
            // image, as its text never appears on the stage.
            EXPECT_TRUE(
                game.sees(helpSceneModule::isPicture(paragraph) ? image("helpCenter2.png") : text(paragraph)))
                << paragraph;
        }
        game.tap(button::back);
        game.wait(110ms);
    }
    // The answers above returned to the list of questions, so this one press must lead from the
    // list to the menu.
    game.press(button::back);
    EXPECT_EQ(game.scene(), "menu");
}

TEST(Help, ALowScreenScrollsToTheEndOfEveryAnswer) {
    ScreensGame game({.window = landscape, .scene = "helpScene", .locale = "de"});
    const Vec2 center = game.app().screen.center();
    for (const helpSceneModule::Entry& entry : helpSceneModule::entries) {
        game.press(text(entry.question.de));
        EXPECT_TRUE(game.sees(text(entry.answer.de.front())));
        // Turns the wheel a little more at each check until the lower edge of the last paragraph
        // is inside the visible area. findAll is used because the paragraph may not be found yet,
        // and an empty result just means another turn.
        const auto endsInSight = [&] {
            game.wheel(center, 10);
            const auto last = game.findAll(text(entry.answer.de.back()));
            return !last.empty() && last.back().bounds.bottom <= game.app().screen.visible.bottom;
        };
        // The limit of 5 s ends the scrolling if the last paragraph can never be reached, and the
        // failure then names the question.
        EXPECT_TRUE(game.waitUntil(endsInSight, 5s)) << entry.question.de;
        game.press(button::back);
    }
}

} // namespace
} // namespace quarvel::test
