/*
 * Finds level strings by mode and id, in a database or, on web builds, in a JSON file per mode.
 * Both sources are opened or read on first use and then kept: the databases until close(), the
 * parsed files for as long as this object lives. Failures come back as errors in the result, and a
 * later request tries again.
 */
#include "app/storage/level_source.h"

#include "app/storage/save_files.h"
#include "platform/platform.h"
#include "platform/system.h"
#include "rules/level_file.h"

#include <utility>

namespace quarvel {

std::string levelFile(rules::Mode mode) {
    return "assets/database/levels" + std::to_string(rules::modeNumber(mode)) + ".json";
}

rules::Result<std::string> LevelSource::levelCode(rules::Mode mode, int id) {
    if (platform_.build.isWeb())
        return webLevelCode(mode, id);
    const auto database = db();
    if (!database)
        return rules::Error{database.error()};
    return (*database)->readLevel(mode, id);
}

rules::Result<LevelDatabase*> LevelSource::db() {
    const DatabaseAccess access = isLevelEditor_ ? DatabaseAccess::writable : DatabaseAccess::readOnly;
    // The flag behind `access` can change between calls. The old handle has to go then, as open()
    // would return it with its former access; pointers taken from it become invalid.
    if (std::exchange(dbAccess_, access) != access)
        db_.reset();
    return open(db_, platform_.files.pathFor(Folder::resource, levelDatabaseFile), access);
}

rules::Result<LevelDatabase*> LevelSource::db2() {
    // Tried before each opening, also after a close(). `Overwrite::no` keeps the editors' work in
    // a copy that is already there.
    if (!db2_)
        saves_.copyFile({Folder::resource, levelDatabaseFile},
                        {Folder::applicationSupport, editorDatabaseFile}, Overwrite::no);
    return open(db2_, platform_.files.pathFor(Folder::applicationSupport, editorDatabaseFile),
                DatabaseAccess::writable);
}

void LevelSource::openDB() {
    if (const auto database = db(); !database)
        platform_.system.print("Database error: " + database.error());
}

void LevelSource::close() {
    db_.reset();
    db2_.reset();
}

rules::Result<LevelDatabase*> LevelSource::open(std::unique_ptr<LevelDatabase>& handle,
                                                const std::string& path, DatabaseAccess access) {
    // `path` and `access` matter only while the handle is empty.
    if (handle)
        return handle.get();
    if (!platform_.databases)
        return rules::Error{"this build has no level database"};
    auto opened = platform_.databases->open(path, access);
    if (!opened)
        return rules::Error{opened.error()};
    // Set only on success, so a failed opening leaves the handle empty for the next try.
    handle = *std::move(opened);
    return handle.get();
}

rules::Result<std::string> LevelSource::webLevelCode(rules::Mode mode, int id) {
    // A reference into the cache, so that the assignment below fills it. Empty stands for "not
    // read yet".
    std::vector<std::string>& levels = webLevels_[mode];
    if (levels.empty()) {
        const auto text = platform_.files.read(Folder::resource, levelFile(mode));
        if (!text)
            return rules::Error{text.error()};
        auto parsed = rules::readLevelFile(*text);
        if (!parsed)
            return rules::Error{levelFile(mode) + ": " + parsed.error()};
        levels = *std::move(parsed);
    }
    // Ids count from 1 and the vector from 0: with 50 levels, id 50 is element 49, and 0 and 51
    // are errors.
    if (id < 1 || id > static_cast<int>(levels.size()))
        return rules::Error{levelFile(mode) + " has no level " + std::to_string(id)};
    return levels[static_cast<std::size_t>(id - 1)];
}

} // namespace quarvel
