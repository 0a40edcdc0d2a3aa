/*
 * Plays the gem scene alone, for the behaviour it does not share with the plane scene. The tests
 * either start from a scenario or change the progress of a running play and restart the level,
 * because the restart is what makes the scene read the new values. They cover level wrapping, the
 * winning banner, the gem counter and the play clock.
 */
#include "app/texts/language.h"
#include "no_incluir/earlier_play.h"

namespace quarvel::test {
namespace {

/// The cells of a shipped level with its locks open and gems for its fruits.
std::string reducedCells(const Play& play, int id) {
    // Dereferenced without a check, so the level must exist in that mode.
    const std::string levelCode = *play.app().myModule.levels.levelCode(play.setup.mode, id);
    std::string cells = shippedCells(play, id);
    std::size_t hidden = cells.size();
    for (char& cell : cells)
        cell = cell == '?' ? levelCode[++hidden] : std::min(cell, 'a');
    return cells;
}

TEST(GemScene, LevelsWrapInEveryMode) {
    struct Case {
        Mode mode;
        int level;
        int id;
    };
    for (const Case c :
         {Case{Mode::classic, 360, 1}, Case{Mode::dynamic, 1, 10}, Case{Mode::dynamic, 200, 200},
          Case{Mode::dynamic, 360, 1}, Case{Mode::daily, 160, 160}, Case{Mode::daily, 161, 1}}) {
        Play play(earlierSetup(gemScene, {.mode = c.mode}));
        // Set after the start, so only the restart below loads this level.
        play.app().myModule.progress.lastLevel[c.mode] = c.level;
        play.chooseInSettings(GlobalFrame::restart);
        EXPECT_EQ(play.shownBoard(), reducedCells(play, c.id)) << rules::modeNumber(c.mode) << " " << c.level;
    }
}

TEST(GemScene, TheBannerHasItsScoreOnOneLineAndNeverLeadsToTheMenu) {
    Play play(earlierSetup(
        gemScene,
        {.mode = Mode::dynamic, .board = "55", .preferences = {{"lastLevel2", lastDynamicLevel - 1}}}));
    play.playPair(0, 1);
    const Query button = image("playNextLevelBttn.png");
    play.waitFor(button);
    const Rect word = play.find(textContaining(language::scoreWord[Language::english])).bounds;
    const Rect digit = play.find(image("big1.png")).bounds;
    EXPECT_NEAR(word.center().y, digit.center().y, 2);
    // Word and number are centred on 384 as one line, not each by itself.
    EXPECT_NEAR((word.left + digit.right) / 2, 384, 2);

    // There is no such level, which the player is told, and can still leave.
    play.press(button);
    EXPECT_EQ(play.scene(), gemScene);
    play.press(text(language::ok));
    play.chooseInSettings(GlobalFrame::home);
    EXPECT_EQ(play.scene(), "menu");
}

TEST(GemScene, TheBannersButtonIsWithinReachOnALandscapeScreen) {
    Play play(earlierSetup(gemScene, {.board = "55", .window = landscape}));
    play.playPair(0, 1);
    play.wait(5s);
    play.press(image("playNextLevelBttn.png"));
    EXPECT_EQ(play.shownBoard(), shippedCells(play, 2));
}

TEST(GemScene, TheCounterKeepsItsFirstGem) {
    Play play(earlierSetup(gemScene, {.mode = Mode::daily}));
    play.app().myModule.progress.gemIndex = 8;
    play.chooseInSettings(GlobalFrame::restart);
    // Eight gems on, the first picture is still there, and exactly once, beside gem8.
    EXPECT_EQ(play.findAll(image("gem1.png")).size(), 1u);
    EXPECT_TRUE(play.sees(image("gem8.png")));
    EXPECT_TRUE(play.sees(image("gemBack4.png")));
}

TEST(GemScene, TheClockCountsAStretchAtItsPauseAndAgainAtTheResume) {
    Play play(earlierSetup(gemScene));
    const auto playTime = [&] { return static_cast<double>(play.app().myModule.playClock.playTime.count()); };
    play.wait(10s);
    play.key("back");
    play.wait(20s);
    EXPECT_NEAR(playTime(), 10, 1);
    play.key("back");
    play.wait(10s);
    // The first ten seconds count at the pause. The resume adds them again with the twenty seconds
    // of pause, which makes 40. The ten seconds after it are not in the sum, nor does leaving add
    // them.
    EXPECT_NEAR(playTime(), 10 + 30, 2);
    play.press(global(GlobalFrame::skins));
    EXPECT_NEAR(playTime(), 10 + 30, 2);
}

} // namespace
} // namespace quarvel::test
