/*
 * Checks the table records that the three earlier scenes write and read. Boards go in through the
 * setup, are changed by play or left alone, and are read back from storage or by another scene.
 * The tests pin down the fields of each scene, how the string form is treated, and what becomes of
 * locks, fruits and add counts.
 */
#include "no_incluir/earlier_play.h"

namespace quarvel::test {
namespace {

using Keys = std::vector<std::string>;

// These ten fields are common to all three scenes. The cases below list only what a scene or mode
// adds to them.
Keys tableKeysAnd(Keys keys) {
    keys.insert(keys.end(),
                {"indexTable", "valuesTable2", "tachadosTable", "myNumberTable", "rowTable", "valuesTable",
                 "countValuesTable", "countNumbers", "countCreatedNumbers", "cuentaFilas"});
    return keys;
}

TEST(Records, EachSceneWritesItsOwnFieldsAndGameContinuesTheBoard) {
    struct Case {
        std::string_view scene;
        Mode mode;
        Keys keys;
    };
    const Case cases[] = {
        {planeScene, Mode::dynamic, {}},
        {planeScene, Mode::daily, {"diamondGoal"}},
        {gemScene, Mode::dynamic, {"adds", "hints"}},
        {gemScene, Mode::daily, {"adds", "hints", "diamondGoal", "realDiamondGoal"}},
        {lastScene, Mode::classic, {"adds", "hints", "indexLocked", "valuesLocked", "rowTableReal"}},
        {lastScene,
         Mode::daily,
         {"adds", "hints", "indexLocked", "valuesLocked", "rowTableReal", "diamondGoal", "realDiamondGoal",
          "dateToPlay"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + std::to_string(rules::modeNumber(c.mode)));
        // Classic has no goals: there the pair crosses cells cleared before.
        const bool hasGoals = c.mode != Mode::classic;
        // The last part of the text gives the former digits of the cleared cells in reading order.
        // The first row has seven zeros, hence seven ones. The classic board has two more in its
        // second row, hence the two nines.
        Play play(earlierSetup(c.scene, {.mode = c.mode,
                                         .board = hasGoals ? "550000000"
                                                             "1a1282a34||1111111"
                                                           : "550000000"
                                                             "101282034||111111199"}));
        // The first pair empties row one, which collapses. Row two moves up, so cells 0 and 2 are
        // now its two ones, with a gem or a cleared cell between them.
        play.playPair(0, 1);
        play.playPair(0, 2);
        play.chooseInSettings(GlobalFrame::home);
        ASSERT_EQ(play.scene(), "menu");

        const Json record = play.savedBoard();
        EXPECT_THAT(keysOf(record), testing::UnorderedElementsAreArray(tableKeysAnd(c.keys)));
        // Only the second row is left, and it keeps its original number.
        EXPECT_EQ(record["rowTable"], Json({2}));
        const Json goal = hasGoals ? Json("a") : Json(9);
        EXPECT_EQ(record["valuesTable2"], Json({1, goal, 1, 2, 8, 2, goal, 3, 4}));
        // 0 marks a cleared cell and 1 a standing one. Cell 6 differs because in classic it was
        // cleared from the beginning.
        EXPECT_EQ(record["tachadosTable"], Json({0, 0, 0, 1, 1, 1, hasGoals ? 1 : 0, 1, 1}));

        // The current scene loads the same record and goes on playing: 2 and 8 add up to ten and
        // clear.
        play.setup.scene = "game";
        play.restart();
        EXPECT_EQ(play.shownBoard(), hasGoals ? "000282a34" : "000282034");
        play.playPair(3, 4);
        EXPECT_EQ(play.shownBoard(), hasGoals ? "000002a34" : "000002034");
    }
}

TEST(Records, TheStringFormCountsAsNoneAndOutlastsAClosing) {
    for (const std::string_view scene : {planeScene, gemScene, lastScene}) {
        SCOPED_TRACE(scene);
        // Uses setupFor directly, so the board stays in the string form. The scene starts level 1
        // with 5 adds, not the saved 1, and the stored "5512" survives the exit.
        GameSetup setup = Play::setupFor({.board = "5512", .adds = 1});
        setup.scene = scene;
        Play play(setup);
        EXPECT_EQ(play.shownBoard(), scene == planeScene ? "11" : shippedCells(play, 1));
        EXPECT_EQ(play.badgeOf(ItemFrame::add), 5);
        play.exit();
        EXPECT_EQ(play.savedCells(), "5512");
    }
}

TEST(Records, OnlyTheGemSceneLeavesAnUntouchedBoardUnsaved) {
    for (const std::string_view scene : {planeScene, gemScene, lastScene}) {
        Play play(earlierSetup(
            scene, {.mode = Mode::dynamic, .preferences = {{"lastLevel2", scene == planeScene ? 1 : 2}}}));
        play.chooseInSettings(GlobalFrame::home);
        // Nothing was played, so a rowTable in the record means that the scene wrote the board
        // just for being left.
        EXPECT_EQ(play.savedBoard().contains("rowTable"), scene != gemScene) << scene;
    }
}

TEST(Records, LocksAndFruitsAreDigitsAndGemsToTheScenesBeforeThem) {
    for (const std::string_view scene : {planeScene, gemScene, lastScene}) {
        Play play(earlierSetup(scene, {.mode = Mode::dynamic, .board = "55c?12|7", .adds = 2}));
        // The two older scenes show the fruit c as the gem a and open the lock to its hidden 7.
        // The plane scene also ignores the saved 2 adds.
        EXPECT_EQ(play.shownBoard(), scene == lastScene ? "55c?12" : "55a712") << scene;
        EXPECT_EQ(play.badgeOf(ItemFrame::add), scene == planeScene ? 5 : 2) << scene;
    }
}

TEST(Records, ANewSkinKeepsTheBoard) {
    for (const std::string_view scene : {planeScene, gemScene, lastScene}) {
        SCOPED_TRACE(scene);
        Play play(earlierSetup(scene, {.board = "551233"}));
        play.playPair(0, 1);
        play.press(global(GlobalFrame::skins));
        play.press(frame(numeros2Sheet));
        // Choosing a skin may or may not leave the skins page by itself, so back is pressed only
        // if the scene has not returned.
        if (play.scene() != scene)
            play.press(global(GlobalFrame::back));
        EXPECT_EQ(play.scene(), scene);
        EXPECT_TRUE(play.sees(frame(numeros2Sheet, 3)));
        EXPECT_EQ(play.shownBoard(), "001233");
    }
}

} // namespace
} // namespace quarvel::test
