/*
 * Runs the export of one level table to its web file and compares the file and the console with
 * what is expected. Each export is a whole game started in the export scene on scratch assets, so
 * a test prepares the database or the target file first and reads the results afterwards.
 */
#include "devtools/level_tools.h"

#include <fstream>

namespace quarvel::test {
namespace {

using rules::Mode;
using testing::Contains;
using testing::HasSubstr;

// A file that does not exist reads as an empty string.
std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator(stream), {}};
}

/// Returns the console.
std::vector<std::string> exportTable(const ScratchAssets& assets, Mode table = Mode::dynamic) {
    // The export runs as the scene opens, so building the game is enough. The console is copied
    // out before the temporary game ends.
    return TestGame({.scene = "deSQLaJSON", .exportedTable = table, .assets = assets.path()}).console();
}

TEST(LevelExporter, TheShippedTablesGiveTheShippedWebFiles) {
    const ScratchAssets assets;
    for (const Mode table : rules::allModes) {
        // The scratch folder starts with a copy of the shipped file, so without this an export
        // that wrote nothing would still match.
        std::ofstream(assets.path() / levelFile(table)) << "stale";
        const std::string shipped = contentsOf(levelFile(table));
        EXPECT_THAT(exportTable(assets, table), Contains(shipped));
        EXPECT_EQ(contentsOf(assets.path() / levelFile(table)), shipped);
    }
}

TEST(LevelExporter, WritesTrimmedLevelsInIdOrder) {
    const ScratchAssets assets;
    sql(assets.database(), "DROP TABLE levels2; CREATE TABLE levels2 (id, number, levelCode, note)");
    exportTable(assets);
    EXPECT_EQ(contentsOf(assets.path() / levelFile(Mode::dynamic)), "[]");

    // Row 2 goes in first, and its code has a space in front and a newline behind.
    sql(assets.database(), "INSERT INTO levels2 VALUES (2, 2, ' 1?b|9\n', ''), (1, 1, '55', '')");
    exportTable(assets);
    EXPECT_EQ(contentsOf(assets.path() / levelFile(Mode::dynamic)), R"([{"l":"55"},{"l":"1?b|9"}])");
}

TEST(LevelExporter, RefusesABadTableAndLeavesTheOldFile) {
    for (const auto& [damage, reason] :
         {std::pair{"DELETE FROM levels2 WHERE id = 40", "41 stands where 40 is due"},
          {"DELETE FROM levels2 WHERE id = 1", "2 stands where 1 is due"},
          {"UPDATE levels2 SET levelCode = '12\"3' WHERE id = 9", "level 9 is outside the level alphabet"},
          {"DROP TABLE levels2", "no such table"}}) {
        // New assets for each round keep one damage from hiding the next.
        const ScratchAssets assets;
        sql(assets.database(), damage);
        EXPECT_THAT(exportTable(assets), Contains(HasSubstr(reason)));
        EXPECT_EQ(contentsOf(assets.path() / levelFile(Mode::dynamic)), contentsOf(levelFile(Mode::dynamic)));
    }
}

TEST(LevelExporter, AFileThatCannotBeWrittenIsReported) {
    const ScratchAssets assets;
    const std::filesystem::path target = assets.path() / levelFile(Mode::dynamic);
    std::filesystem::remove(target);
    // A folder in the file's place makes opening it for writing fail.
    std::filesystem::create_directory(target);
    EXPECT_THAT(exportTable(assets), Contains(HasSubstr("File error: ")));
    EXPECT_TRUE(std::filesystem::is_directory(target));
}

} // namespace
} // namespace quarvel::test
