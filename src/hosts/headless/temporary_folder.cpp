/*
 * Ties a folder on disk to the object's lifetime.
 */
#include "hosts/headless/temporary_folder.h"

#include <cstdlib>
#include <string>

namespace quarvel {

TemporaryFolder::TemporaryFolder() {
    std::error_code error;
    std::string pattern = std::filesystem::temp_directory_path(error) / "quarvel-XXXXXX";
    // mkdtemp writes the real name over the X's, so `pattern` is copied only afterwards.
    if (!error && mkdtemp(pattern.data()))
        path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace quarvel
