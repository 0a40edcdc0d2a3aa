// Keeps a second game out of a data folder that is in use.
#pragma once

#include "rules/result.h"

#include <chrono>
#include <filesystem>
#include <memory>

#include <dirent.h>

namespace quarvel {

/// A game reads its saves once and writes them whole, so of two games in one folder the last to close would
/// undo the other's progress. The system releases the lock however the process ends.
class DataFolderLock {
public:
    /// Waits that long for a game that is just closing. Refuses a folder that it cannot open, as one that
    /// cannot be listed can still be written. Where the system has no locks, it holds nothing.
    static rules::Result<DataFolderLock> take(const std::filesystem::path& folder,
                                              std::chrono::milliseconds patience);

private:
    struct Closer {
        void operator()(DIR* folder) const { closedir(folder); }
    };

    std::unique_ptr<DIR, Closer> folder_;
};

} // namespace quarvel
