/*
 * Builds the scratch resource folder and runs SQL on a database file, turning any SQLite error
 * into a test failure.
 */
#include "devtools/level_tools.h"

#include <sqlite3.h>

namespace quarvel::test {

namespace fs = std::filesystem;

ScratchAssets::ScratchAssets() {
    fs::create_directory(path() / "assets");
    // The links need absolute targets, since a relative one would be resolved from the scratch
    // folder.
    fs::create_symlink(fs::absolute("splashScreen.png"), path() / "splashScreen.png");
    for (const fs::path& folder : fs::directory_iterator("assets")) {
        if (folder.filename() == "database")
            fs::copy(folder, path() / folder);
        else
            fs::create_symlink(fs::absolute(folder), path() / folder);
    }
}

std::vector<std::string> sql(const fs::path& database, const std::string& statements) {
    const auto addRow = [](void* list, int count, char** values, char** /*names*/) {
        std::string& row = static_cast<std::vector<std::string>*>(list)->emplace_back();
        // NULL is spelled out, so that it differs from an empty string, which leaves nothing
        // between the commas.
        for (int column = 0; column < count; ++column)
            row += (column > 0 ? "," : "") + std::string(values[column] ? values[column] : "NULL");
        return SQLITE_OK;
    };
    std::vector<std::string> rows;
    sqlite3* connection = nullptr;
    // Without the create flag a wrong path fails here instead of giving a new, empty database.
    EXPECT_EQ(sqlite3_open_v2(database.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(connection, statements.c_str(), addRow, &rows, nullptr), SQLITE_OK)
        << sqlite3_errmsg(connection);
    sqlite3_close(connection);
    return rows;
}

} // namespace quarvel::test
