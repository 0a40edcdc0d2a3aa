#include "hosts/native/data_folder_lock.h"

#include <cerrno>
#include <cstring>
#include <thread>

#include <sys/file.h>

namespace quarvel {

rules::Result<DataFolderLock> DataFolderLock::take(const std::filesystem::path& folder,
                                                   std::chrono::milliseconds patience) {
    constexpr std::chrono::milliseconds pause{50};
    DataFolderLock lock;
    lock.folder_.reset(opendir(folder.c_str()));
    // A folder that can be written but not read would leave a second game free to undo this one's progress.
    if (!lock.folder_)
        return rules::Error{"cannot read the folder " + folder.string() + ": " + std::strerror(errno) +
                            "; make it readable, or choose another folder with --data"};
    while (flock(dirfd(lock.folder_.get()), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        if (patience < pause)
            return rules::Error{"the game is running already with its saves in " + folder.string() +
                                "; close it, or choose another folder with --data"};
        std::this_thread::sleep_for(pause);
        patience -= pause;
    }
    return {std::move(lock)};
}

} // namespace quarvel
