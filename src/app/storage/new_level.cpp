#include "app/storage/new_level.h"

#include "app/application.h"

#include <algorithm>

namespace quarvel {
namespace {

rules::Result<int> insert(const rules::Result<LevelDatabase*>& database, const NewLevel& level) {
    rules::Result<int> nextId = nextLevelId(database, level.table);
    if (!nextId)
        return nextId;
    const int id = std::max(*nextId, level.firstId);
    if (const auto error = (*database)->insert(level.table, {id, level.levelCode}))
        return *error;
    return id;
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

std::optional<int> storeLevel(Application& app, const rules::Result<LevelDatabase*>& database,
                              const NewLevel& level) {
    const rules::Result<int> id = insert(database, level);
    if (id)
        return *id;
    app.print("Database error: " + id.error());
    app.print("Level not saved: " + level.levelCode);
    return std::nullopt;
}

} // namespace quarvel
