// Records put in place as one: whatever ends the program, the next start finds all of a save or none of it.
#pragma once

#include "platform/files.h"

#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace quarvel {

/// Lies beside the records while a complete save is being put in place, and lists its drafts.
inline constexpr std::string_view saveSetNote = "saving.quarvel-set";

/// A save in three steps, apart so that a test can stop between them. Until the note is in place the old
/// records stand; from then on the new ones do, since a start finishes what the note lists.
class SaveSet {
public:
    /// Writes each record beside its place and waits until all of them are on the disk.
    static rules::Result<SaveSet> writeDrafts(std::filesystem::path folder, std::span<const Record> records);

    /// The one step: puts the note in place by a rename, and waits until the folder holds it.
    [[nodiscard]] std::optional<rules::Error> markComplete() const;
    /// Renames each draft into its place, then removes the note.
    [[nodiscard]] std::optional<rules::Error> moveIntoPlace() const;
    /// Removes the drafts and the note's draft of a set that was not marked complete.
    void discard() const;

private:
    std::filesystem::path folder_;
    /// Names within the folder.
    std::vector<std::string> drafts_;
};

/// The three steps, after any set that an earlier failure has left marked but not in place. Nothing changes
/// when one of the first two fails. Returns the reason when it failed.
[[nodiscard]] std::optional<rules::Error> saveRecords(const std::filesystem::path& folder,
                                                      std::span<const Record> records);

/// Puts in place a set whose note is there, as a start does once it holds the folder's lock and before it
/// reads a record. Returns the reason when it could not; the records are then a mix, and must not be read.
[[nodiscard]] std::optional<rules::Error> finishMarkedSave(const std::filesystem::path& folder);

} // namespace quarvel
