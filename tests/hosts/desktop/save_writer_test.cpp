/*
 * Checks that a SaveWriter hands sets to the disk in the background, joins those that wait, makes
 * reads wait only for records still to be written, and reports each failure once. HeldDisk stands
 * in for the disk and blocks each set until the test releases it, which fixes the order of events
 * between the threads. Tests where order does not matter release many sets in advance.
 */
#include "hosts/desktop/save_writer.h"

#include <gmock/gmock.h>

#include <future>
#include <map>

namespace quarvel {
namespace {

using testing::ElementsAre;
using testing::Pair;

/// Holds every set until the test lets it through, and keeps what it was given.
class HeldDisk final : public Files {
public:
    bool exists(Folder, std::string_view name) const override {
        const std::scoped_lock lock(mutex_);
        return saved.contains(std::string(name));
    }
    rules::Result<std::string> read(Folder, std::string_view name) const override {
        const std::scoped_lock lock(mutex_);
        return saved.at(std::string(name));
    }
    std::optional<rules::Error> write(Folder, std::string_view, std::string_view) override { return {}; }
    std::optional<rules::Error> rename(Folder, std::string_view, std::string_view) override { return {}; }
    std::string pathFor(Folder, std::string_view) const override { return {}; }
    std::optional<rules::Error> awaitSaves() override { return {}; }

    // Counts the set as begun before it waits, so awaitBegun can return while the set is still
    // held. The wait gives up the mutex, which lets exists and read through in the meantime.
    std::optional<rules::Error> saveSet(std::vector<Record> records) override {
        std::unique_lock lock(mutex_);
        ++begun_;
        changed_.notify_all();
        changed_.wait(lock, [&] { return released_ > 0; });
        --released_;
        sets.emplace_back();
        for (const Record& record : records) {
            sets.back().emplace_back(record.name, record.contents);
            saved[record.name] = record.contents;
        }
        // A failing set has been noted all the same, so the size of sets counts the tries.
        return failing ? std::optional<rules::Error>({"disk full"}) : std::nullopt;
    }

    void awaitBegun(int count) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return begun_ >= count; });
    }
    // Passes add up: those given before a set arrives let it through without a stop.
    void release(int count = 1) {
        const std::scoped_lock lock(mutex_);
        released_ += count;
        changed_.notify_all();
    }

    // The tests use these three fields without the lock, so they must do it before the writer has
    // work or after waiting for it.
    std::vector<std::vector<std::pair<std::string, std::string>>> sets;
    std::map<std::string, std::string> saved;
    bool failing = false;

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    int begun_ = 0;
    int released_ = 0;
};

TEST(SaveWriter, HandsOverAtOnceJoinsTheSetsThatWaitAndLetsAReadFindTheLast) {
    // Declared before the writer so that it outlives it: the writer may still have sets to hand
    // over when it is destroyed.
    HeldDisk disk;
    SaveWriter writer(disk);
    // No error here means only that the set was accepted, since the disk is still holding it.
    EXPECT_FALSE(writer.saveSet({{"app.json", "1"}, {"board1.json", "1"}}));
    disk.awaitBegun(1);
    // Both come while the first is still being written: the second's texts win where they meet.
    EXPECT_FALSE(writer.saveSet({{"app.json", "2"}, {"highScore1.json", "2"}}));
    EXPECT_FALSE(writer.saveSet({{"app.json", "3"}}));

    auto read =
        std::async(std::launch::async, [&] { return writer.read(Folder::applicationSupport, "app.json"); });
    EXPECT_EQ(read.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    // Two passes are enough only because the second and third sets are joined into one. They must
    // be given before read.get(), which would otherwise block for good.
    disk.release(2);
    EXPECT_EQ(read.get().valueOr("?"), "3");
    EXPECT_THAT(disk.sets, ElementsAre(ElementsAre(Pair("app.json", "1"), Pair("board1.json", "1")),
                                       ElementsAre(Pair("app.json", "3"), Pair("highScore1.json", "2"))));
}

TEST(SaveWriter, ARecordThatNoSetHoldsIsReadAtOnce) {
    HeldDisk disk;
    disk.saved["highScore2.json"] = "old";
    SaveWriter writer(disk);
    EXPECT_FALSE(writer.saveSet({{"app.json", "1"}}));
    disk.awaitBegun(1);
    EXPECT_FALSE(writer.saveSet({{"board1.json", "1"}}));

    // Runs on a thread of its own, so a read that wrongly waits shows as a timeout and ends after
    // the release below.
    auto other = std::async(std::launch::async, [&] {
        return writer.exists(Folder::applicationSupport, "highScore2.json") &&
               writer.read(Folder::applicationSupport, "highScore2.json").valueOr("?") == "old";
    });
    EXPECT_EQ(other.wait_for(std::chrono::seconds(5)), std::future_status::ready) << "it waited for the disk";
    auto written = std::async(std::launch::async, [&] {
        return writer.read(Folder::applicationSupport, "app.json").valueOr("?") +
               writer.read(Folder::applicationSupport, "board1.json").valueOr("?");
    });
    // "app.json" is in the set being written and "board1.json" in the one waiting behind it;
    // reading either must wait.
    EXPECT_EQ(written.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    disk.release(2);
    EXPECT_EQ(written.get(), "11");
    EXPECT_TRUE(other.get());
}

TEST(SaveWriter, SaysAtOnceThatASetHasFailedAndTellsItOnlyOnce) {
    HeldDisk disk;
    disk.release(100);
    disk.failing = true;
    std::promise<void> called;
    // A second call would make set_value throw, so the callback may come only once here.
    SaveWriter writer(disk, [&] { called.set_value(); });
    EXPECT_FALSE(writer.takeFailure());
    EXPECT_FALSE(writer.saveSet({{"app.json", "1"}}));
    ASSERT_EQ(called.get_future().wait_for(std::chrono::seconds(5)), std::future_status::ready);
    const auto failure = writer.takeFailure();
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->message, "disk full");
    EXPECT_FALSE(writer.takeFailure());
    EXPECT_FALSE(writer.awaitSaves()) << "it has been told";
    disk.failing = false;
}

TEST(SaveWriter, TellsEachFailureOnceAndTriesAgainAtTheNextSaveEvenAnEmptyOne) {
    HeldDisk disk;
    disk.release(100);
    {
        SaveWriter writer(disk);
        EXPECT_FALSE(writer.saveSet({}));
        EXPECT_FALSE(writer.awaitSaves());
        EXPECT_TRUE(disk.sets.empty()) << "nothing had failed, so there was nothing to try again";

        disk.failing = true;
        EXPECT_FALSE(writer.saveSet({{"app.json", "1"}}));
        const auto failure = writer.awaitSaves();
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->message, "disk full");
        EXPECT_FALSE(writer.awaitSaves());
        // Holds no records of its own; it only makes the writer try the failed "app.json" again.
        EXPECT_FALSE(writer.saveSet({}));
        EXPECT_TRUE(writer.awaitSaves()) << "the empty set tried again, and failed again";

        disk.failing = false;
        // Taken after awaitSaves, when no set is under way, so the next try adds exactly one.
        const std::size_t tries = disk.sets.size();
        EXPECT_FALSE(writer.saveSet({}));
        EXPECT_FALSE(writer.awaitSaves());
        EXPECT_EQ(disk.sets.size(), tries + 1) << "once it has succeeded, nothing is tried again";
        // Nothing waits for this set: the writer's destructor at the end of the block has to see
        // it written.
        EXPECT_FALSE(writer.saveSet({{"board1.json", "2"}}));
    }
    EXPECT_THAT(disk.saved, ElementsAre(Pair("app.json", "1"), Pair("board1.json", "2")));
}

} // namespace
} // namespace quarvel
