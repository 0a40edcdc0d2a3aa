/*
 * Turns finished levels into files: one SQLite database for all modes, then a web level file and a
 * file of winning lines for each mode. Each file's content is complete in memory before writeFile
 * opens its path, so a failure while building leaves that file untouched, though files written
 * earlier in the run stay. Ids are positions in the lists counted from 1, which is why the lists
 * must be in id order.
 */
#include "level_generator/output.h"

#include "rules/level_file.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <fstream>
#include <memory>
#include <stdexcept>
#include <utility>

namespace quarvel::levels {
namespace {

namespace fs = std::filesystem;

using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

void writeFile(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // Flushed inside the test because a write that fails later, in the stream's destructor, would
    // go unnoticed.
    if (!(file << bytes << std::flush))
        throw std::runtime_error("cannot write " + path.string());
}

// Call it straight after the SQLite call, since sqlite3_errmsg describes the connection's latest
// one.
void check(sqlite3* db, int status) {
    if (status != SQLITE_OK && status != SQLITE_DONE)
        throw std::runtime_error(fmt::format("cannot build the level database: {}", sqlite3_errmsg(db)));
}

Statement prepare(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    check(db, sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
}

void addTable(sqlite3* db, rules::Mode mode, const LevelList& levels) {
    const std::string table = fmt::format("levels{}", rules::modeNumber(mode));
    const std::string columns = "id INTEGER PRIMARY KEY, number INTEGER, levelCode TEXT, note TEXT";
    // This has to run before the INSERT is prepared, as SQLite looks up the table while preparing.
    check(db, sqlite3_step(prepare(db, fmt::format("CREATE TABLE {} ({})", table, columns)).get()));

    const Statement insert = prepare(db, fmt::format("INSERT INTO {} VALUES (?1, ?1, ?2, '')", table));
    int id = 0;
    for (const Level& level : levels) {
        check(db, sqlite3_bind_int(insert.get(), 1, ++id));
        // SQLITE_STATIC means that SQLite keeps the pointer and makes no copy; the string belongs
        // to the caller's levels, which outlive the statement.
        check(db, sqlite3_bind_text(insert.get(), 2, level.levelCode.c_str(), -1, SQLITE_STATIC));
        check(db, sqlite3_step(insert.get()));
        // A statement that has been stepped accepts new values only after a reset.
        check(db, sqlite3_reset(insert.get()));
    }
}

/// Built in memory, so that nothing of an earlier file gets into the bytes.
std::string databaseBytes(const rules::PerMode<LevelList>& levels) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(":memory:", &opened);
    // Takes ownership before the status is checked, because a failed sqlite3_open can still hand
    // out a connection that needs closing.
    const Database db{opened, sqlite3_close};
    check(db.get(), status);
    for (const rules::Mode mode : rules::allModes)
        addTable(db.get(), mode, levels[mode]);

    sqlite3_int64 size = 0;
    const std::unique_ptr<unsigned char, decltype(&sqlite3_free)> bytes{
        sqlite3_serialize(db.get(), "main", &size, 0), sqlite3_free};
    // sqlite3_serialize returns no status, so a null pointer is turned into one.
    check(db.get(), bytes ? SQLITE_OK : SQLITE_NOMEM);
    return {bytes.get(), bytes.get() + size};
}

std::string webLevelFile(const LevelList& levels) {
    std::vector<std::string> codes;
    for (const Level& level : levels)
        codes.push_back(level.levelCode);
    auto file = rules::writeLevelFile(codes);
    if (!file)
        throw std::runtime_error(file.error());
    return *std::move(file);
}

/// The form that tests/solutions/solutions.h describes.
std::string solutionFile(const LevelList& levels) {
    std::string text;
    for (const Level& level : levels) {
        // Empty before the first step and a space from then on: pair 41-43, an add and pair 5-6
        // become "41-43 + 5-6".
        const char* separator = "";
        for (const Step& step : level.winningLine) {
            text += std::exchange(separator, " ");
            text += step ? fmt::format("{}-{}", step->first, step->second) : "+";
        }
        // Written even after an empty line of play, so that the line number stays the level's id.
        text += '\n';
    }
    return text;
}

} // namespace

void writeLevels(const rules::PerMode<LevelList>& levels, const fs::path& root) {
    writeFile(root / "assets/database/levels.db", databaseBytes(levels));
    for (const rules::Mode mode : rules::allModes) {
        const int number = rules::modeNumber(mode);
        writeFile(root / fmt::format("assets/database/levels{}.json", number), webLevelFile(levels[mode]));
        writeFile(root / fmt::format("tests/solutions/levels{}.txt", number), solutionFile(levels[mode]));
    }
}

} // namespace quarvel::levels
