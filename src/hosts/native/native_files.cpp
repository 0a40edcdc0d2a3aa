/*
 * Turns a folder and a name into a path and reads, writes and saves there. A write fills a draft
 * beside its target and then renames it into place, so a failed write leaves the old file as it
 * was. Drafts end in the id of their process, by which removeAbandonedDrafts() knows those whose
 * writer is gone. saveSet() keeps the records of a failed save in unsaved_ and adds them to the
 * next one. createFolders() must come before the first write into a new data folder, as opening a
 * file does not make its folder.
 */
#include "hosts/native/native_files.h"

#include "hosts/native/save_set.h"
#include "rules/text.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

namespace quarvel {
namespace {

namespace fs = std::filesystem;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// The reason is read first, because building the path's string could change errno.
rules::Error lastError(const fs::path& path) {
    const char* reason = std::strerror(errno);
    return {path.string() + ": " + reason};
}

/// Followed by the id of the process, so that two running games never write into the same draft.
constexpr std::string_view draftMark = ".quarvel-draft-";

bool isAbandonedDraft(const fs::path& file) {
    const std::string ending = file.extension();
    const auto writer = isDraft(file) ? rules::parseInt(ending.substr(draftMark.size())) : std::nullopt;
    // Signal 0 is not delivered; it only asks whether the process exists. A process of another
    // user fails with EPERM instead of ESRCH, so its draft is kept.
    return writer && kill(*writer, 0) != 0 && errno == ESRCH;
}

} // namespace

std::optional<rules::Error> NativeFiles::createFolder(Folder folder) const {
    std::error_code error;
    fs::create_directories(pathFor(folder, ""), error);
    if (error)
        return rules::Error{"cannot use the data folder " + data_.string() + ": " + error.message()};
    return std::nullopt;
}

std::optional<rules::Error> NativeFiles::createFolders() const {
    for (const Folder folder : {Folder::applicationSupport, Folder::documents, Folder::temporary}) {
        if (auto error = createFolder(folder))
            return error;
    }
    return std::nullopt;
}

std::optional<rules::Error> NativeFiles::finishLastSave() const {
    return finishMarkedSave(data_);
}

void NativeFiles::removeAbandonedDrafts() const {
    for (const Folder folder : {Folder::applicationSupport, Folder::documents, Folder::temporary}) {
        std::error_code error;
        // A folder that cannot be opened gives the end iterator, so it is skipped without an
        // error.
        for (fs::directory_iterator file(pathFor(folder, ""), error); file != end(file);
             file.increment(error)) {
            if (isAbandonedDraft(*file))
                std::remove(file->path().c_str());
        }
    }
}

bool NativeFiles::exists(Folder folder, std::string_view name) const {
    std::error_code ignored;
    // Looks at a link itself, so one whose target is missing still exists.
    return fs::exists(fs::symlink_status(pathFor(folder, name), ignored));
}

rules::Result<std::string> NativeFiles::read(Folder folder, std::string_view name) const {
    const fs::path path = pathFor(folder, name);
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return lastError(path);
    std::string contents;
    std::array<char, 16384> chunk;
    // fread gives 0 both at the end and on a failure, so ferror has to tell them apart afterwards.
    while (const std::size_t count = std::fread(chunk.data(), 1, chunk.size(), file.get()))
        contents.append(chunk.data(), count);
    if (std::ferror(file.get()))
        return lastError(path);
    return contents;
}

std::optional<rules::Error> NativeFiles::write(Folder folder, std::string_view name,
                                               std::string_view contents) {
    // What the temporary folder holds, such as the picture of a game over to be shared, is made in a frame,
    // which must not wait for the disk, and is worth nothing after a power cut.
    return replaceFile(pathFor(folder, name), contents,
                       folder == Folder::temporary ? Durability::cached : Durability::synced);
}

std::optional<rules::Error> NativeFiles::rename(Folder folder, std::string_view name,
                                                std::string_view newName) {
    const std::string path = pathFor(folder, name);
    // A file that already has the new name is replaced.
    if (std::rename(path.c_str(), pathFor(folder, newName).c_str()) == 0)
        return std::nullopt;
    return lastError(path);
}

std::optional<rules::Error> NativeFiles::saveSet(std::vector<Record> records) {
    // An empty list still goes on while older records wait, which makes it a way to try them
    // again.
    if (records.empty() && unsaved_.empty())
        return std::nullopt;
    // A waiting record joins unless the new set has one of the same name: with a and b waiting, a
    // new b and c are saved as b, c and the old a.
    for (Record& unsaved : unsaved_) {
        const auto isNewer = [&](const Record& record) { return record.name == unsaved.name; };
        if (std::none_of(records.begin(), records.end(), isNewer))
            records.push_back(std::move(unsaved));
    }
    auto error = saveRecords(data_, records);
    if (!error) {
        unsaved_.clear();
        return std::nullopt;
    }
    std::string names;
    // Three records read "a, b and c", two read "a and b".
    for (std::size_t index = 0; index < records.size(); ++index)
        names += (index == 0 ? "" : index + 1 == records.size() ? " and " : ", ") + records[index].name;
    // Holds the new records and the older ones merged above, so nothing is lost by replacing the
    // list.
    unsaved_ = std::move(records);
    return rules::Error{"cannot save " + names + " (" + error->message + ")"};
}

std::string NativeFiles::pathFor(Folder folder, std::string_view name) const {
    switch (folder) {
    case Folder::resource: return resources_ / name;
    case Folder::documents: return data_ / "documents" / name;
    case Folder::temporary: return data_ / "temporary" / name;
    case Folder::applicationSupport: break;
    }
    return data_ / name;
}

bool isDraft(const fs::path& file) {
    // The extension starts at the last dot, and the mark has none after its first character:
    // "x.dat.quarvel-draft-12" gives ".quarvel-draft-12".
    return file.extension().string().starts_with(draftMark);
}

fs::path draftFor(const fs::path& path) {
    // Lies in the target's own folder, so the rename stays within one directory.
    return path.string() + std::string(draftMark) + std::to_string(getpid());
}

std::string placeOfDraft(const std::string& draft) {
    // Undoes draftFor(); a name without the mark comes back whole.
    return draft.substr(0, draft.rfind(draftMark));
}

bool writeToDisk(const fs::path& path, std::string_view contents, Durability durability) {
    const File file(std::fopen(path.c_str(), "wb"));
    // fwrite returns 0 for an empty item, hence the separate test. fflush must precede fsync,
    // which knows nothing of what is still in the stream's buffer.
    return file && (contents.empty() || std::fwrite(contents.data(), contents.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0 &&
           (durability == Durability::cached || fsync(fileno(file.get())) == 0);
}

bool syncFolder(const fs::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Syncing a folder makes the names in it last, such as those a rename has changed.
    const bool isSynced = descriptor >= 0 && fsync(descriptor) == 0;
    if (descriptor >= 0)
        close(descriptor);
    return isSynced;
}

std::optional<rules::Error> replaceFile(const fs::path& path, std::string_view contents,
                                        Durability durability) {
    const fs::path draft = draftFor(path);
    if (writeToDisk(draft, contents, durability) && std::rename(draft.c_str(), path.c_str()) == 0)
        return std::nullopt;
    // Taken before the draft is removed, as that call could overwrite errno.
    auto error = lastError(path);
    std::remove(draft.c_str());
    return error;
}

} // namespace quarvel
