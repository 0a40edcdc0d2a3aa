// For tests of the level tools, which write into their resource folder and so never get the project's own.
#pragma once

#include "support/test_game.h"

#include <filesystem>
#include <string>
#include <vector>

namespace quarvel::test {

/// A resource folder with a copy of the level data, and links to everything else.
class ScratchAssets {
public:
    ScratchAssets();

    const std::filesystem::path& path() const { return folder_.path(); }
    std::filesystem::path database() const { return path() / levelDatabaseFile; }

private:
    TemporaryFolder folder_;
};

/// Runs statements on a database file and returns the rows they give, the columns joined by commas.
std::vector<std::string> sql(const std::filesystem::path& database, const std::string& statements);

} // namespace quarvel::test
