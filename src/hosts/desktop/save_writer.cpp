/*
 * Collects the records of saves in waiting_, from where one writer thread takes them all together
 * and passes them to the disk with the lock released, so that handing over a save does not wait
 * for the disk. Other work on those records waits on changed_ until no set holds them. The same
 * condition variable serves both directions: it tells the writer of work or closing, and the
 * callers of a finished set. A failure stays in untold_ until a caller collects it.
 */
#include "hosts/desktop/save_writer.h"

#include <algorithm>
#include <utility>

namespace quarvel {

// The thread starts in the last member to be initialised, when the lock and the flags it uses
// already exist.
SaveWriter::SaveWriter(Files& disk, std::function<void()> onFailure)
    : disk_(disk), onFailure_(std::move(onFailure)), writer_([this] { writeAll(); }) {}

SaveWriter::~SaveWriter() {
    {
        const std::scoped_lock lock(mutex_);
        isClosing_ = true;
    }
    changed_.notify_all();
    writer_.join();
}

bool SaveWriter::exists(Folder folder, std::string_view name) const {
    awaitSets(folder, {name});
    return disk_.exists(folder, name);
}

rules::Result<std::string> SaveWriter::read(Folder folder, std::string_view name) const {
    awaitSets(folder, {name});
    return disk_.read(folder, name);
}

std::optional<rules::Error> SaveWriter::write(Folder folder, std::string_view name,
                                              std::string_view contents) {
    awaitSets(folder, {name});
    return disk_.write(folder, name, contents);
}

std::optional<rules::Error> SaveWriter::rename(Folder folder, std::string_view name,
                                               std::string_view newName) {
    awaitSets(folder, {name, newName});
    return disk_.rename(folder, name, newName);
}

std::optional<rules::Error> SaveWriter::saveSet(std::vector<Record> records) {
    std::optional<rules::Error> untold;
    {
        const std::scoped_lock lock(mutex_);
        for (Record& record : records) {
            // A record that still waits is overwritten: if "a" is saved twice before the writer
            // gets to it, only the second text reaches the disk.
            const auto waiting = std::find_if(waiting_.begin(), waiting_.end(),
                                              [&](const Record& other) { return other.name == record.name; });
            if (waiting == waiting_.end())
                waiting_.push_back(std::move(record));
            else
                waiting->contents = std::move(record.contents);
        }
        // After a failure even an empty call makes a set due, and the disk's saveSet() then runs
        // with no new records.
        isDue_ = isDue_ || !waiting_.empty() || isBehind_;
        // What is returned is the failure of an earlier set, since this one has yet to be written.
        untold = std::exchange(untold_, std::nullopt);
    }
    changed_.notify_all();
    return untold;
}

std::optional<rules::Error> SaveWriter::awaitSaves() {
    awaitSets();
    const std::scoped_lock lock(mutex_);
    return std::exchange(untold_, std::nullopt);
}

std::optional<rules::Error> SaveWriter::takeFailure() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(untold_, std::nullopt);
}

std::string SaveWriter::pathFor(Folder folder, std::string_view name) const {
    return disk_.pathFor(folder, name);
}

void SaveWriter::writeAll() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return isDue_ || isClosing_; });
        // Tested before isClosing_ can end the thread, so a set handed over just before the
        // destructor is still written.
        if (!isDue_)
            return;
        isDue_ = false;
        std::vector<Record> set = std::exchange(waiting_, {});
        writing_.clear();
        // The records themselves are moved to the disk below, but holds() needs their names for as
        // long as the writing lasts.
        for (const Record& record : set)
            writing_.push_back(record.name);
        isWriting_ = true;
        lock.unlock();
        auto error = disk_.saveSet(std::move(set));
        lock.lock();
        isWriting_ = false;
        isBehind_ = error.has_value();
        if (error)
            untold_ = std::move(error);
        changed_.notify_all();
        if (isBehind_ && onFailure_) {
            // Released so that the callback may call back into this object, as takeFailure() takes
            // the same lock.
            lock.unlock();
            onFailure_();
            lock.lock();
        }
    }
}

void SaveWriter::awaitSets() const {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !isDue_ && !isWriting_; });
}

void SaveWriter::awaitSets(Folder folder, std::initializer_list<std::string_view> names) const {
    // Sets hold only records of that folder, so nothing else has to wait.
    if (folder != Folder::applicationSupport)
        return;
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] {
        return std::none_of(names.begin(), names.end(), [&](std::string_view name) { return holds(name); });
    });
}

bool SaveWriter::holds(std::string_view name) const {
    // After a failure the disk puts the failed records in place with the next set, whatever they are.
    if (isBehind_ && (isDue_ || isWriting_))
        return true;
    const bool isWaiting = std::any_of(waiting_.begin(), waiting_.end(),
                                       [&](const Record& record) { return record.name == name; });
    return isWaiting || (isWriting_ && std::find(writing_.begin(), writing_.end(), name) != writing_.end());
}

} // namespace quarvel
