#include "hosts/native/save_check.h"

#include "app/storage/save_files.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace quarvel {
namespace {

constexpr std::string_view otherFolder = ", or choose another folder with --data";

/// A save is replaced by a file written beside it, so only its folder needs to be writable.
std::optional<rules::Error> checkWritable(const NativeFiles& files, Folder folder) {
    const std::filesystem::path path = std::filesystem::path(files.pathFor(folder, "")).parent_path();
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored) ||
        faccessat(AT_FDCWD, path.c_str(), W_OK | X_OK, AT_EACCESS) == 0)
        return std::nullopt;
    return rules::Error{"cannot write in " + path.string() + ": " + std::strerror(errno) +
                        "; make it writable" + std::string(otherFolder)};
}

} // namespace

std::optional<rules::Error> checkSaves(const NativeFiles& files) {
    for (const Folder folder : {Folder::applicationSupport, Folder::documents, Folder::temporary}) {
        if (auto error = checkWritable(files, folder))
            return error;
    }
    for (const std::string& name : recordFiles()) {
        if (!files.exists(Folder::applicationSupport, name))
            continue;
        if (const rules::Result<std::string> contents = files.read(Folder::applicationSupport, name);
            !contents)
            return rules::Error{"cannot read " + contents.error() + "; make it readable" +
                                std::string(otherFolder)};
    }
    return std::nullopt;
}

} // namespace quarvel
