// Finds the files that come with the game, whatever the working folder.
#pragma once

#include "rules/result.h"

#include <filesystem>

namespace quarvel {

struct Installation {
    /// The resource folder, which holds assets/.
    std::filesystem::path resources;
    std::filesystem::path fonts;
};

/// An installed program has both in ../share/quarvel; one in a build folder uses the sources it was built
/// from. `resources`, unless empty, takes the place of the resource folder.
rules::Result<Installation> findInstallation(const std::filesystem::path& resources = {});

/// "quarvel" in the user's XDG data folder.
rules::Result<std::filesystem::path> defaultDataFolder();

} // namespace quarvel
