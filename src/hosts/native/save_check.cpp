#include "hosts/native/save_check.h"

#include "app/storage/save_files.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quarvel {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view otherFolder = ", or choose another folder with --data";

rules::Error refusal(std::string_view what, const fs::path& path, std::string_view reason,
                     std::string_view remedy) {
    return rules::Error{std::string(what) + " " + path.string() + ": " + std::string(reason) + "; " +
                        std::string(remedy) + std::string(otherFolder)};
}

/// Where the link at `path` would lead, when nothing is there.
std::optional<std::string> brokenLink(const fs::path& path) {
    std::error_code ignored;
    if (!fs::is_symlink(fs::symlink_status(path, ignored)) ||
        fs::status(path, ignored).type() != fs::file_type::not_found)
        return std::nullopt;
    return "it is a link to " + fs::read_symlink(path, ignored).string() + ", which is not there";
}

/// A save is replaced by a file written beside it, so only its folder needs to be writable.
std::optional<rules::Error> checkWritable(const NativeFiles& files, Folder folder) {
    const fs::path path = fs::path(files.pathFor(folder, "")).parent_path();
    std::error_code ignored;
    const fs::file_status status = fs::status(path, ignored);
    if (const auto link = brokenLink(path))
        return refusal("cannot write in", path, *link, "put that folder back or remove the link");
    if (!fs::exists(status))
        return std::nullopt;
    if (!fs::is_directory(status))
        return refusal("cannot write in", path, "it is a file, where the game needs a folder",
                       "move it away");
    if (faccessat(AT_FDCWD, path.c_str(), W_OK | X_OK, AT_EACCESS) == 0)
        return std::nullopt;
    return refusal("cannot write in", path, std::strerror(errno), "make it writable");
}

/// In a folder with the sticky bit, as a shared one may have, only the owner of a save or of the folder (or
/// root) may put another file in its place, which is how every save is made.
std::optional<rules::Error> checkReplaceable(const NativeFiles& files, const std::string& name) {
    const fs::path path = files.pathFor(Folder::applicationSupport, name);
    struct stat folder {};
    struct stat save {};
    const uid_t user = geteuid();
    const bool isGuarded = stat(path.parent_path().c_str(), &folder) == 0 &&
                           (folder.st_mode & S_ISVTX) != 0 && lstat(path.c_str(), &save) == 0;
    if (!isGuarded || user == 0 || save.st_uid == user || folder.st_uid == user)
        return std::nullopt;
    return refusal("cannot save over", path,
                   "it is another user's, in a folder that lets only its owner replace it",
                   "give it to this user");
}

/// A damaged save is moved out of the way as a copy, which nothing could put in the place of a folder: every
/// save after it would wait for that copy, and none would be made in the run.
std::optional<rules::Error> checkDamagedCopyPlace(const NativeFiles& files, const std::string& name) {
    const fs::path path = files.pathFor(Folder::applicationSupport, damagedCopyOf(name));
    std::error_code ignored;
    if (!fs::is_directory(fs::symlink_status(path, ignored)))
        return std::nullopt;
    return refusal("cannot keep a damaged save as", path, "it is a folder", "move it away");
}

} // namespace

std::optional<rules::Error> checkFolders(const NativeFiles& files) {
    for (const Folder folder : {Folder::applicationSupport, Folder::documents, Folder::temporary}) {
        if (auto error = checkWritable(files, folder))
            return error;
    }
    return std::nullopt;
}

std::optional<rules::Error> checkSaves(const NativeFiles& files) {
    for (const std::string& name : recordFiles()) {
        if (auto error = checkReadable(files, name))
            return error;
        if (auto error = checkReplaceable(files, name))
            return error;
        if (auto error = checkDamagedCopyPlace(files, name))
            return error;
    }
    return std::nullopt;
}

// A folder, or a link that leads nowhere, says more to the player by its kind than by the system's error. A
// pipe or a device in a save's place would hold the start on its first read, for good, without a word.
std::optional<rules::Error> checkReadable(const NativeFiles& files, std::string_view name) {
    if (!files.exists(Folder::applicationSupport, name))
        return std::nullopt;
    const fs::path path = files.pathFor(Folder::applicationSupport, name);
    std::error_code ignored;
    const fs::file_status status = fs::status(path, ignored);
    if (fs::is_directory(status))
        return refusal("cannot read", path, "it is a folder, where the game keeps a save", "move it away");
    if (fs::exists(status) && !fs::is_regular_file(status))
        return refusal("cannot read", path, "it is no file, where the game keeps a save", "move it away");
    if (const auto link = brokenLink(path))
        return refusal("cannot read", path, *link, "put that file back or remove the link");
    if (const rules::Result<std::string> contents = files.read(Folder::applicationSupport, name); !contents)
        return rules::Error{"cannot read " + contents.error() + "; make it readable" +
                            std::string(otherFolder)};
    return std::nullopt;
}

} // namespace quarvel
