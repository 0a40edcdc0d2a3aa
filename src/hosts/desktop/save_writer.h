// Writes the game's saves on a thread of their own, so that no frame waits for the disk.
#pragma once

#include "platform/files.h"

#include <condition_variable>
#include <functional>
#include <initializer_list>
#include <mutex>
#include <thread>

namespace quarvel {

/// Passes everything on to the disk, and the save sets through a thread: a frame only hands their texts over.
/// Whatever else touches a record of the application-support folder waits for the sets that hold it, so that
/// it reads what was saved last and is not written over by an older save; one that none holds is touched at
/// once.
class SaveWriter final : public Files {
public:
    /// The disk's own saveSet() must write at once. It must outlive the writer. `onFailure` is called on the
    /// writer's thread when a set has failed, for takeFailure().
    explicit SaveWriter(Files& disk, std::function<void()> onFailure = {});
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;
    /// Once what was handed over is on the disk.
    ~SaveWriter() override;

    bool exists(Folder folder, std::string_view name) const override;
    rules::Result<std::string> read(Folder folder, std::string_view name) const override;
    std::optional<rules::Error> write(Folder folder, std::string_view name,
                                      std::string_view contents) override;
    std::optional<rules::Error> rename(Folder folder, std::string_view name,
                                       std::string_view newName) override;
    /// Returns at once. A set that has not begun takes in the next one's records. An empty one only tries
    /// again a set that failed.
    std::optional<rules::Error> saveSet(std::vector<Record> records) override;
    std::optional<rules::Error> awaitSaves() override;
    std::optional<rules::Error> takeFailure() override;
    std::string pathFor(Folder folder, std::string_view name) const override;

private:
    void writeAll();
    /// Until no set waits or is being written. Without telling a failure, which the next saveSet() or
    /// awaitSaves() tells.
    void awaitSets() const;
    /// Until no set that holds one of the records waits or is being written.
    void awaitSets(Folder folder, std::initializer_list<std::string_view> names) const;
    /// Under the lock.
    bool holds(std::string_view name) const;

    Files& disk_;
    std::function<void()> onFailure_;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    /// The records of the sets that have not begun, the newest text of each.
    std::vector<Record> waiting_;
    /// The names of the set being written.
    std::vector<std::string> writing_;
    /// Whether a set waits for the writer, or a failed one to be tried again.
    bool isDue_ = false;
    bool isWriting_ = false;
    /// Whether the last set failed: the disk then puts its records in place with the next, whatever it holds.
    bool isBehind_ = false;
    bool isClosing_ = false;
    std::optional<rules::Error> untold_;
    std::thread writer_;
};

} // namespace quarvel
