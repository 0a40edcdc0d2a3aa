// Adding a level at the end of a table, as every level tool does.
#pragma once

#include "platform/level_database.h"

namespace quarvel {

class Application;

struct NewLevel {
    rules::Mode table;
    std::string levelCode;
    /// The id that it gets in an empty table.
    int firstId = 1;
};

/// One more than the table's largest.
rules::Result<int> nextLevelId(const rules::Result<LevelDatabase*>& database, rules::Mode table);

/// False when the database refused the row; the console then has the reason and the level string.
bool insertLevel(const Application& app, LevelDatabase& database, rules::Mode table, const LevelRow& row);

/// The next id and the insert in one. Returns the new row's id. After a failure the console has the reason
/// and the level string, so that the work is not lost.
std::optional<int> storeLevel(Application& app, const rules::Result<LevelDatabase*>& database,
                              const NewLevel& level);

} // namespace quarvel
