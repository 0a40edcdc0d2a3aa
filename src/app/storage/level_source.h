// Where level strings come from: the level database, or on web builds the level files.
#pragma once

#include "platform/level_database.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quarvel {

class SaveFiles;
struct Platform;

/// In the resource folder.
inline constexpr std::string_view levelDatabaseFile = "assets/database/levels.db";
/// The level editors' copy, in the application-support folder.
inline constexpr std::string_view editorDatabaseFile = "levels.db";
/// The web builds' file of a mode's levels, in the resource folder.
std::string levelFile(rules::Mode mode);

class LevelSource {
public:
    /// `isLevelEditor` is looked at whenever the database is asked for.
    LevelSource(const Platform& platform, SaveFiles& saves, const bool& isLevelEditor)
        : platform_(platform), saves_(saves), isLevelEditor_(isLevelEditor) {}

    /// The level string with this id; rules::levelId gives the id of a level number.
    rules::Result<std::string> levelCode(rules::Mode mode, int id);

    /// The shipped database, opened if need be, and writable only for the developer tools. Do not keep it:
    /// it is closed on suspend.
    rules::Result<LevelDatabase*> db();
    /// The same for the level editors' database, which starts as a copy of the shipped one.
    rules::Result<LevelDatabase*> db2();

    /// Opens the shipped database ahead of its use, and tells the console when it cannot.
    void openDB();
    bool isOpen() const { return db_ != nullptr; }
    /// Closes both.
    void close();

private:
    rules::Result<LevelDatabase*> open(std::unique_ptr<LevelDatabase>& handle, const std::string& path,
                                       DatabaseAccess access);
    rules::Result<std::string> webLevelCode(rules::Mode mode, int id);

    const Platform& platform_;
    SaveFiles& saves_;
    const bool& isLevelEditor_;
    std::unique_ptr<LevelDatabase> db_;
    DatabaseAccess dbAccess_ = DatabaseAccess::readOnly;
    std::unique_ptr<LevelDatabase> db2_;
    /// Read when first needed.
    rules::PerMode<std::vector<std::string>> webLevels_;
};

} // namespace quarvel
