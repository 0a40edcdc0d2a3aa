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
    bool exists(Folder, std::string_view name) const override { return saved.contains(std::string(name)); }
    rules::Result<std::string> read(Folder, std::string_view name) const override {
        const std::scoped_lock lock(mutex_);
        return saved.at(std::string(name));
    }
    std::optional<rules::Error> write(Folder, std::string_view, std::string_view) override { return {}; }
    std::optional<rules::Error> rename(Folder, std::string_view, std::string_view) override { return {}; }
    std::string pathFor(Folder, std::string_view) const override { return {}; }
    std::optional<rules::Error> awaitSaves() override { return {}; }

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
        return failing ? std::optional<rules::Error>({"disk full"}) : std::nullopt;
    }

    void awaitBegun(int count) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return begun_ >= count; });
    }
    void release(int count = 1) {
        const std::scoped_lock lock(mutex_);
        released_ += count;
        changed_.notify_all();
    }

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
    HeldDisk disk;
    SaveWriter writer(disk);
    EXPECT_FALSE(writer.saveSet({{"app.json", "1"}, {"board1.json", "1"}}));
    disk.awaitBegun(1);
    // Both come while the first is still being written: the second's texts win where they meet.
    EXPECT_FALSE(writer.saveSet({{"app.json", "2"}, {"highScore1.json", "2"}}));
    EXPECT_FALSE(writer.saveSet({{"app.json", "3"}}));

    auto read =
        std::async(std::launch::async, [&] { return writer.read(Folder::applicationSupport, "app.json"); });
    EXPECT_EQ(read.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    disk.release(2);
    EXPECT_EQ(read.get().valueOr("?"), "3");
    EXPECT_THAT(disk.sets, ElementsAre(ElementsAre(Pair("app.json", "1"), Pair("board1.json", "1")),
                                       ElementsAre(Pair("app.json", "3"), Pair("highScore1.json", "2"))));
}

TEST(SaveWriter, TellsAFailureOnceAndPutsWhatIsLeftOnTheDiskBeforeItCloses) {
    HeldDisk disk;
    disk.failing = true;
    disk.release(2);
    {
        SaveWriter writer(disk);
        EXPECT_FALSE(writer.saveSet({{"app.json", "1"}}));
        const auto failure = writer.awaitSaves();
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->message, "disk full");
        EXPECT_FALSE(writer.awaitSaves());

        disk.failing = false;
        EXPECT_FALSE(writer.saveSet({{"board1.json", "2"}}));
    }
    EXPECT_THAT(disk.saved, ElementsAre(Pair("app.json", "1"), Pair("board1.json", "2")));
}

} // namespace
} // namespace quarvel
