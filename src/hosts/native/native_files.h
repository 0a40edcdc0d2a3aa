// The game's folders on a POSIX file system.
#pragma once

#include "platform/files.h"

#include <filesystem>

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
    /// Removes what games that were killed while they saved have left half written.
    void removeAbandonedDrafts() const;

    bool exists(Folder folder, std::string_view name) const override;
    rules::Result<std::string> read(Folder folder, std::string_view name) const override;
    std::optional<rules::Error> write(Folder folder, std::string_view name,
                                      std::string_view contents) override;
    std::optional<rules::Error> rename(Folder folder, std::string_view name,
                                       std::string_view newName) override;
    std::string pathFor(Folder folder, std::string_view name) const override;

private:
    std::filesystem::path resources_;
    std::filesystem::path data_;
};

/// Whether it is a file that replaceFile() has not renamed yet.
bool isDraft(const std::filesystem::path& file);

/// Writes a file beside `path`, waits until it is on the disk and renames it, so that neither a crash nor a
/// power cut leaves half a file. Returns the reason when it failed.
[[nodiscard]] std::optional<rules::Error> replaceFile(const std::filesystem::path& path,
                                                      std::string_view contents);

} // namespace quarvel
