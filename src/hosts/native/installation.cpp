/*
 * Looks for the resources beside the running program and for the save folder in the environment,
 * and answers with an error that names the option to use when neither the defaults nor the
 * caller's choice will do.
 */
#include "hosts/native/installation.h"

#include <cstdlib>

namespace quarvel {
namespace {

namespace fs = std::filesystem;

bool isFolder(const fs::path& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

fs::path programFolder() {
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path();
}

/// Empty when the variable is not set.
fs::path folderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

} // namespace

rules::Result<Installation> findInstallation(const fs::path& resources) {
    const fs::path program = programFolder();
    // For /opt/bin/quarvel, `program` is /opt/bin and this is /opt/share/quarvel.
    const fs::path shared = program.parent_path() / "share" / "quarvel";
    Installation found{shared, shared / "fonts"};
    if (!isFolder(shared))
        found = {QUARVEL_SOURCE_FOLDER, program / "fonts"};
    // Replaces the resources only; the fonts stay where they were found.
    if (!resources.empty())
        found.resources = resources;
    // Checked last, so that it covers a folder named by the caller too.
    if (!isFolder(found.resources / "assets" / "img"))
        return rules::Error{"no assets/img in " + found.resources.string() +
                            "; name the folder that holds assets/ with --assets"};
    return found;
}

rules::Result<fs::path> defaultDataFolder() {
    // An unset variable gives an empty path, which is not absolute, so it falls through to HOME
    // just as a relative one does.
    if (const fs::path data = folderFromEnvironment("XDG_DATA_HOME"); data.is_absolute())
        return data / "quarvel";
    if (const fs::path home = folderFromEnvironment("HOME"); !home.empty())
        return home / ".local" / "share" / "quarvel";
    return rules::Error{"there is no home folder to save in; name a folder with --data"};
}

} // namespace quarvel
