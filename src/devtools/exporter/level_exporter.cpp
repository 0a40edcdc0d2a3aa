/*
 * Reads one level table from the resource database, checks its ids, turns the level codes into the
 * text of a level file, then prints that text and writes it to the resource folder. Each helper
 * passes its failure up as an error, so the constructor alone reports it, and it returns before
 * the write.
 */
#include "devtools/exporter/level_exporter.h"

#include "app/application.h"
#include "platform/files.h"
#include "rules/level_file.h"

#include <fmt/core.h>

namespace quarvel {
namespace {

rules::Result<std::vector<LevelRow>> readShippedTable(const Platform& platform, rules::Mode table) {
    if (!platform.databases)
        return rules::Error{"this build has no level database"};
    const auto database = platform.databases->open(
        platform.files.pathFor(Folder::resource, levelDatabaseFile), DatabaseAccess::readOnly);
    if (!database)
        return rules::Error{database.error()};
    return (*database)->readTable(table);
}

// The web builds find a level by its position in the file, so the ids must run 1, 2, 3 and so on.
rules::Result<std::string> tableAsLevelFile(const Platform& platform, rules::Mode table) {
    const auto rows = readShippedTable(platform, table);
    if (!rows)
        return rules::Error{rows.error()};
    std::vector<std::string> levelCodes;
    for (const LevelRow& row : *rows) {
        // The id due is one more than the number of codes gathered so far. After rows 1 and 2 the
        // list holds two codes, so 3 is due, and a row with id 4 ends the export. A repeated id or
        // rows out of order end it too.
        const int dueId = static_cast<int>(levelCodes.size()) + 1;
        if (row.id != dueId)
            return rules::Error{fmt::format("the ids have a gap: {} stands where {} is due", row.id, dueId)};
        levelCodes.push_back(row.levelCode);
    }
    return rules::writeLevelFile(levelCodes);
}

} // namespace

LevelExporter::LevelExporter(Application& app) : Scene(app.stage) {
    const rules::Mode table = app.options.exportedTable;
    const auto json = tableAsLevelFile(app.platform, table);
    if (!json) {
        app.print(fmt::format("levels{} was not exported: {}", rules::modeNumber(table), json.error()));
        return;
    }
    app.print("");
    app.print(*json);
    app.print("");
    app.myModule.saves.writeFile(Folder::resource, levelFile(table), *json);
}

} // namespace quarvel
