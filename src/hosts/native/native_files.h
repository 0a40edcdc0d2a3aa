// The game's folders on a POSIX file system.
#pragma once

#include "platform/files.h"

#include <filesystem>
#include <vector>

namespace quarvel {

/// `data` is the application-support folder, and holds the other two as "documents" and "temporary".
class NativeFiles final : public Files {
public:
    NativeFiles(std::filesystem::path resources, std::filesystem::path data)
        : resources_(std::move(resources)), data_(std::move(data)) {}

    /// Makes the folder, and those it lies in, where they are missing. Returns the reason when that failed.
    [[nodiscard]] std::optional<rules::Error> createFolder(Folder folder) const;
    /// Makes all the folders that the game writes to.
    [[nodiscard]] std::optional<rules::Error> createFolders() const;
    /// What a start does first once it holds the folder's lock, before it reads a record: puts the last save
    /// in place if it was marked complete. One that was not is dropped with the other abandoned drafts.
    /// Returns the reason when it could not be put in place; the records are then a mix and must not be read.
    [[nodiscard]] std::optional<rules::Error> finishLastSave() const;
    /// Removes what games that were killed while they saved have left half written.
    void removeAbandonedDrafts() const;

    bool exists(Folder folder, std::string_view name) const override;
    rules::Result<std::string> read(Folder folder, std::string_view name) const override;
    std::optional<rules::Error> write(Folder folder, std::string_view name,
                                      std::string_view contents) override;
    std::optional<rules::Error> rename(Folder folder, std::string_view name,
                                       std::string_view newName) override;
    /// Writes at once, so that when it returns the set is in place or has failed.
    std::optional<rules::Error> saveSet(std::vector<Record> records) override;
    std::optional<rules::Error> awaitSaves() override { return std::nullopt; }
    std::string pathFor(Folder folder, std::string_view name) const override;
    /// Knows no more than a new process would: the records of a set that failed are gone with the game.
    void forgetUnsaved() { unsaved_.clear(); }

private:
    std::filesystem::path resources_;
    std::filesystem::path data_;
    /// The records of the last set, if it failed; they go with the next.
    std::vector<Record> unsaved_;
};

/// Whether it is a file that replaceFile() or a save set has not renamed yet.
bool isDraft(const std::filesystem::path& file);

/// The name under which the file is written before it takes its place.
std::filesystem::path draftFor(const std::filesystem::path& path);
/// The name of the file that the draft is to replace.
std::string placeOfDraft(const std::string& draft);
/// Whether a write waits until the file is on the disk, as what must outlive a power cut does.
enum class Durability { synced, cached };

/// Writes the file and, when it is to be synced, waits until it is on the disk. False, with errno set, when
/// that failed.
bool writeToDisk(const std::filesystem::path& path, std::string_view contents,
                 Durability durability = Durability::synced);
/// Waits until the renames and removals in the folder are on the disk.
bool syncFolder(const std::filesystem::path& folder);

/// Writes a file beside `path`, waits until it is on the disk and renames it, so that neither a crash nor a
/// power cut leaves half a file; a cached one is left to the system, and only a crash of the game leaves it
/// whole. Returns the reason when it failed.
[[nodiscard]] std::optional<rules::Error> replaceFile(const std::filesystem::path& path,
                                                      std::string_view contents,
                                                      Durability durability = Durability::synced);

} // namespace quarvel
