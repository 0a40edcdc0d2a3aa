/*
 * Gives a new level its id and inserts it as a row, passing on the error of a database that failed
 * to open. Finding the id and inserting are two separate calls on the database. On failure,
 * storeLevel() and insertLevel() print the reason and the level string.
 */
#include "app/storage/new_level.h"

#include "app/application.h"

#include <algorithm>

namespace quarvel {
namespace {

void reportUnsaved(const Application& app, const std::string& reason, const std::string& levelCode) {
    app.print("Database error: " + reason);
    app.print("Level not saved: " + levelCode);
}

} // namespace

rules::Result<int> nextLevelId(const rules::Result<LevelDatabase*>& database, rules::Mode table) {
    if (!database)
        return rules::Error{database.error()};
    rules::Result<int> largestId = (*database)->largestId(table);
    if (!largestId)
        return largestId;
    return *largestId + 1;
}

bool insertLevel(const Application& app, LevelDatabase& database, rules::Mode table, const LevelRow& row) {
    const auto error = database.insert(table, row);
    if (error)
        reportUnsaved(app, error->message, row.levelCode);
    return !error;
}

std::optional<int> storeLevel(Application& app, const rules::Result<LevelDatabase*>& database,
                              const NewLevel& level) {
    const rules::Result<int> nextId = nextLevelId(database, level.table);
    if (!nextId) {
        reportUnsaved(app, nextId.error(), level.levelCode);
        return std::nullopt;
    }
    // With a `firstId` of 2, a largest id of 0 gives 2 and a largest id of 7 gives 8.
    const int id = std::max(*nextId, level.firstId);
    // The first star opens the result, the second the pointer in it. The result holds a database
    // here, since nextLevelId() would otherwise have returned its error.
    if (!insertLevel(app, **database, level.table, {id, level.levelCode}))
        return std::nullopt;
    return id;
}

} // namespace quarvel
