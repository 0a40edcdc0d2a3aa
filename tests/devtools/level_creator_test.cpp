/*
 * Drives the level creator from the count screen to a stored row: levels are joined, cells are
 * marked by key and tap, the check button starts a trial, and a win offers to store the level. The
 * base fixture works on a scratch copy of the level data, so a test can rewrite or drop tables and
 * then read back what was stored. The derived fixture plays the trial through and looks up new
 * rows. The order join, mark, check is fixed, since each step needs what the one before left.
 */
#include "app/sheets.h"
#include "devtools/creator/level_draft.h"
#include "devtools/level_tools.h"

#include <set>

namespace quarvel::test {
namespace {

using rules::Mode;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Every Classic level is "3557", so two joined are one short row that three pairs clear.
class LevelCreatorTest : public testing::Test {
protected:
    // Members are built before this body runs, so the rows change under a game that has already
    // started. The joins below still give the new codes, so the levels must not be fixed at the
    // start.
    LevelCreatorTest() { sql(assets.database(), "UPDATE levels1 SET levelCode = '3557'"); }

    void join(int count) { game.press(frame(numeros1Sheet, count)); }
    std::vector<StageObject> tiles() const { return game.findAll(frame(numeros1Sheet)); }

    /// One character for each cell from the first: the key to press before it is tapped, or '.' to leave it.
    void mark(std::string_view letters) {
        for (std::size_t cell = 0; cell < letters.size(); ++cell) {
            if (letters[cell] == '.')
                continue;
            game.key(std::string(1, letters[cell]));
            game.tap(tiles().at(cell).center());
        }
    }

    void check() { game.press(image("checkSelect.png")); }
    std::string alertTitle() const { return game.alert() ? game.alert()->title : "(none)"; }

    ScratchAssets assets;
    TestGame game{{.developer = DeveloperSetting::levelCreator, .assets = assets.path()}};
};

TEST_F(LevelCreatorTest, JoinsDifferentClassicLevels) {
    // The id is written as three base-9 digits, each raised by one, so ids up to 728 get different
    // codes without a zero: 100 is 1, 2, 1 in base 9 and becomes 232.
    sql(assets.database(), "UPDATE levels1 SET levelCode = "
                           "(id / 81 + 1) || (id / 9 % 9 + 1) || (id % 9 + 1)");
    constexpr std::size_t levelLength = 3;
    // Enough draws for some to hit an id twice.
    for (int attempt = 0; attempt < 300; ++attempt) {
        const auto draft = LevelDraft::join(5, game.app().myModule.levels, game.app().random);
        ASSERT_TRUE(draft) << draft.error();
        std::set<std::string> levels;
        for (std::size_t start = 0; start < draft->cellCount(); start += levelLength)
            levels.insert(draft->levelCode().substr(start, levelLength));
        ASSERT_EQ(levels.size(), 5U);
    }
}

TEST_F(LevelCreatorTest, RefusesALevelWithoutGoalsOrWithBothKinds) {
    join(2);
    // The marks add up over the rounds: none, then m on cell 0, then also a gem on cell 1 and a
    // fruit on cell 3, which makes both kinds.
    for (const std::string_view letters : {"", "m", ".a.b"}) {
        mark(letters);
        check();
        ASSERT_EQ(alertTitle(), "Oops") << letters;
        game.answer("OK");
    }

    // The marks are still there: the same letter takes the gem off, and another replaces the fruit.
    mark(".a.l..mm");
    const Rect board = Rect::around(tiles()[1].center(), {600, 10});
    EXPECT_FALSE(game.sees(image("diamond.png").within(board)));
    EXPECT_FALSE(game.sees(image("b.png").within(board)));
    EXPECT_EQ(game.find(image("l.png")).bounds, tiles()[3].bounds);

    game.key("n");
    game.tap(tiles()[4].center());
    check();
    // The joined numbers were 35573557. Cells 0, 4, 6 and 7 become question marks, and their
    // numbers 3, 3, 5 and 7 follow the bar in board order, although cell 4 was marked last.
    EXPECT_EQ(game.app().myModule.levelCreated, "?55l?5??|3357");
    EXPECT_EQ(game.app().myModule.mode, Mode::dynamic);
}

TEST_F(LevelCreatorTest, ADragScrollsALongBoardAndMarksNothing) {
    // SQLite repeats the character 32 times here, so five joined levels make 160 cells.
    sql(assets.database(), "UPDATE levels1 SET levelCode = printf('%.32c', '4')");
    join(5);
    const Vec2 start = tiles().at(100).center();
    game.drag(start, start - Vec2{0, 400});
    game.wait(2s);
    EXPECT_FLOAT_EQ(tiles().back().bounds.bottom, game.app().screen.visible.bottom);

    // No key was pressed, so this tap sets a, the mark chosen from the start. A second a in the
    // string would mean that the drag had marked a tile.
    game.tap(tiles().back().center());
    check();
    EXPECT_EQ(game.app().myModule.levelCreated, std::string(159, '4') + "a");
}

TEST_F(LevelCreatorTest, AFailedJoinSaysWhyAndReturnsToTheCountScreen) {
    // The damages pile up in one database, so their order counts: once the table is dropped,
    // neither of the other statements could run.
    for (const auto& [damage, reason] : {std::pair{"UPDATE levels1 SET levelCode = '12a'", "digits"},
                                         {"DELETE FROM levels1", "has no level"},
                                         {"DROP TABLE levels1", "no such table"}}) {
        sql(assets.database(), damage);
        join(3);
        ASSERT_EQ(alertTitle(), "ERROR");
        EXPECT_THAT(game.console().back(), HasSubstr(reason));
        game.answer("OK");
        EXPECT_TRUE(game.sees(textContaining("How many levels")));
        EXPECT_FALSE(game.sees(image("checkSelect.png")));
    }
}

TEST_F(LevelCreatorTest, TheTrialIgnoresTheSavedBoardAndHasFreeHintsAndNoTip) {
    // Long enough for the tip of a first level, in a build whose hints otherwise run out.
    sql(assets.database(), "UPDATE levels1 SET levelCode = printf('%.32c', '4')");
    game.setup.build = builds::google;
    game.restart();
    // The saved board holds a c and the created one a b, so the picture on show tells which of
    // them was loaded.
    game.writeFile(boardFile(Mode::dynamic),
                   R"({"strLevel":"9c9","adds":1,"hints":1,"diamondGoal":1,"realDiamondGoal":1})");
    join(2);
    mark("b");
    check();
    EXPECT_TRUE(game.sees(image("b.png")));
    EXPECT_FALSE(game.sees(image("c.png")));

    // A tip would have kept this touch from the button.
    game.press(frame(bttnsSheet, ItemFrame::hint));
    EXPECT_EQ(game.findAll(frame(numeros1Sheet, TileFrame::hinted(4))).size(), 2U);
    EXPECT_EQ(game.app().sceneVariables.hints, hintsPerBoard);
}

class CreatedLevelTest : public LevelCreatorTest {
protected:
    /// Marks the two joined levels, and crosses out pairs of cells until the game offers to store the level.
    void makeAndWin(std::string_view letters, std::initializer_list<std::pair<int, int>> pairs) {
        // A failed ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop as well.
        join(2);
        mark(letters);
        check();
        ASSERT_EQ(game.scene(), sceneName::game);
        // Looked up once, so the indices keep meaning the opening positions while pairs are
        // crossed out.
        const auto cells = game.findAll(frame(globalSheet, GlobalFrame::cell));
        for (const auto& [first, second] : pairs) {
            ASSERT_EQ(alertTitle(), "(none)");
            game.tap(cells.at(first).center());
            game.wait(300ms);
            game.tap(cells.at(second).center());
            game.wait(4s);
        }
        ASSERT_EQ(alertTitle(), "Level solved");
    }

    std::vector<std::string> newRows() const {
        return sql(assets.database(), "SELECT 'levels2', * FROM levels2 WHERE id > " + lastId(Mode::dynamic) +
                                          "; SELECT 'levels3', * FROM levels3 WHERE id > " +
                                          lastId(Mode::daily));
    }

    static std::string lastId(Mode mode) { return std::to_string(rules::levelCount(mode)); }
    // The row ends in a comma because its last column holds an empty string; sql() would print
    // NULL as a word.
    static std::string rowOf(Mode mode, const std::string& levelCode) {
        const std::string id = std::to_string(rules::levelCount(mode) + 1);
        return "levels" + std::to_string(rules::modeNumber(mode)) + "," + id + "," + id + "," + levelCode +
               ",";
    }
};

TEST_F(CreatedLevelTest, WithFruitsItIsStoredAsADynamicLevel) {
    ASSERT_NO_FATAL_FAILURE(makeAndWin(".bc.m", {{0, 3}, {5, 6}, {4, 7}}));
    game.answer("YES");
    ASSERT_EQ(alertTitle(), ":)");
    EXPECT_THAT(newRows(), ElementsAre(rowOf(Mode::dynamic, "3bc7?557|3")));
    game.answer("OK");
    EXPECT_TRUE(game.hasExited());
}

TEST_F(CreatedLevelTest, WithGemsItIsStoredAsADailyLevelEvenWhenOpenedByName) {
    game.setup.developer = DeveloperSetting::none;
    game.setup.scene = sceneName::levelCreator;
    game.restart();
    ASSERT_NO_FATAL_FAILURE(makeAndWin(".aa", {{0, 3}}));
    game.answer("YES");
    EXPECT_THAT(newRows(), ElementsAre(rowOf(Mode::daily, "3aa73557")));
}

TEST_F(CreatedLevelTest, DecliningStoresNothing) {
    ASSERT_NO_FATAL_FAILURE(makeAndWin(".aa", {{0, 3}}));
    game.answer("NO");
    EXPECT_TRUE(game.hasExited());
    EXPECT_THAT(newRows(), IsEmpty());
}

TEST_F(CreatedLevelTest, OneThatCannotBeStoredIsLeftOnTheConsole) {
    ASSERT_NO_FATAL_FAILURE(makeAndWin(".aa", {{0, 3}}));
    // Dropped after the win, so that storing is the step that fails. newRows() cannot be used from
    // here on, as it reads the dropped table and would fail by itself.
    sql(assets.database(), "DROP TABLE levels3");
    game.answer("YES");
    EXPECT_EQ(alertTitle(), "ERROR");
    EXPECT_THAT(game.console(), Contains(HasSubstr("no such table")));
    EXPECT_THAT(game.console(), Contains(HasSubstr("3aa73557")));
}

} // namespace
} // namespace quarvel::test
