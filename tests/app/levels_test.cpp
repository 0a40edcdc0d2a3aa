/*
 * Checks the stored levels against the rules and the ways of reading and writing them. The first
 * tests read the levels through LevelSource; those on WritableLevels work on a temporary copy of
 * the database, so inserts and even an emptied file leave the real one alone. rows() reads that
 * copy through a connection of its own, which shows what has reached the file.
 */
#include "app/frame_game.h"
#include "app/storage/created_level.h"
#include "hosts/sqlite/sqlite_databases.h"
#include "rules/saved_board.h"

#include <filesystem>
#include <fstream>

namespace quarvel::test {
namespace {

namespace fs = std::filesystem;
using rules::Mode;
using testing::Contains;
using testing::HasSubstr;

TEST(Levels, TheDatabaseAndTheWebFilesGiveTheSameBoards) {
    FrameGame device;
    FrameGame web({.build = builds::web()});
    for (const Mode mode : rules::allModes) {
        const int last = rules::levelCount(mode);
        // The fallback texts differ on purpose: a level missing from both sources would otherwise
        // count as equal.
        for (const int id : {1, last})
            EXPECT_EQ(device.myModule().levels.levelCode(mode, id).valueOr("no row"),
                      web.myModule().levels.levelCode(mode, id).valueOr("no element"));
        // Ids run from 1 to the level count, so these are the nearest ones outside at either end.
        for (const int id : {0, last + 1}) {
            EXPECT_FALSE(device.myModule().levels.levelCode(mode, id));
            EXPECT_FALSE(web.myModule().levels.levelCode(mode, id));
        }
    }
}

// The bound of a saved board is the longest level's, and a saved board may hold only what the levels hold.
TEST(Levels, EachIsABoardThatItsModeCanSave) {
    FrameGame game;
    for (const Mode mode : rules::allModes) {
        int longest = 0;
        for (int id = 1; id <= rules::levelCount(mode); ++id) {
            const auto board =
                rules::Board::fromLevelCode(game.myModule().levels.levelCode(mode, id).valueOr(""));
            // Must be an ASSERT, since the lines below dereference the board.
            ASSERT_TRUE(board) << id;
            longest = std::max(longest, board->tilesCreated());
            EXPECT_FALSE(rules::checkPlayable(*board, mode)) << id;
        }
        // Asks for equality and not just a bound, so rules::longestLevel() has to change along
        // with the levels.
        EXPECT_EQ(longest, rules::longestLevel(mode));
    }
}

/// A resource folder whose database may be written.
class WritableLevels : public testing::Test {
protected:
    WritableLevels() {
        fs::create_directories(database.parent_path());
        fs::copy(levelDatabaseFile, database);
        // The link targets are made absolute because a relative one would be looked up from the
        // folder that holds the link.
        for (const char* folder : {"assets/img", "assets/json", "assets/sounds", "bitmapFont"})
            fs::create_directory_symlink(fs::absolute(folder), resources.path() / folder);
    }

    std::vector<LevelRow> rows(Mode table) const {
        return (*SqliteDatabases().open(database, DatabaseAccess::readOnly))->readTable(table).valueOr({});
    }

    // Must stay declared before `database`, whose path is built from it.
    TemporaryFolder resources;
    fs::path database = resources.path() / levelDatabaseFile;
};

TEST_F(WritableLevels, APlayersBuildCannotWriteThemAndTheEditorsWriteACopy) {
    FrameGame game({.assets = resources.path()});
    LevelSource& levels = game.myModule().levels;
    EXPECT_TRUE((*levels.db())->insert(Mode::classic, {360, "19"}));

    EXPECT_FALSE((*levels.db2())->insert(Mode::classic, {360, "19"}));
    // Closing first makes the check below read back what was stored. db2() then finds row 360,
    // while the database in the resource folder still has its 359 rows.
    levels.close();
    EXPECT_EQ((*levels.db2())->largestId(Mode::classic).valueOr(0), 360);
    EXPECT_EQ(rows(Mode::classic).size(), 359);
}

TEST_F(WritableLevels, AWonLevelIsAddedToTheTableOfItsGoals) {
    // The second code holds a quote and SQL text. It must come back unchanged as one row, which
    // shows that it is stored as a plain value. The cases share one database but use different
    // tables, so neither shifts the other's next id.
    const struct {
        const char* levelCode;
        Mode table;
    } cases[] = {{"1a9", Mode::daily}, {"1b9'); DELETE FROM levels2; --", Mode::dynamic}};
    for (const auto& level : cases) {
        FrameGame game({.developer = DeveloperSetting::levelCreator, .assets = resources.path()});
        game.myModule().levelCreated = level.levelCode;
        winCreatedLevel(game.app());
        game.answer("YES");
        EXPECT_FALSE(game.hasExited());
        game.answer("OK");
        EXPECT_TRUE(game.hasExited());
        EXPECT_EQ(rows(level.table).back(), (LevelRow{rules::levelCount(level.table) + 1, level.levelCode}));
    }
}

TEST_F(WritableLevels, ALevelThatCannotBeStoredIsLeftOnTheConsole) {
    // Opening the stream empties the file. SQLite takes an empty file for a database without
    // tables, so it opens and the insert is what fails.
    std::ofstream(database).close();
    FrameGame game({.developer = DeveloperSetting::levelCreator, .assets = resources.path()});
    game.myModule().levelCreated = "1a9";
    winCreatedLevel(game.app());
    game.answer("YES");
    ASSERT_TRUE(game.alert());
    EXPECT_EQ(game.alert()->title, "ERROR");
    EXPECT_THAT(game.console(), Contains(HasSubstr("no such table: levels3")));
    // The code itself must be on the console too, so that a level that was won but not stored can
    // still be copied from there.
    EXPECT_THAT(game.console(), Contains(HasSubstr("1a9")));

    // The second round answers NO, which ends the program without a further question even though
    // the database is still empty.
    game.start();
    winCreatedLevel(game.app());
    game.answer("NO");
    EXPECT_TRUE(game.hasExited());
}

} // namespace
} // namespace quarvel::test
