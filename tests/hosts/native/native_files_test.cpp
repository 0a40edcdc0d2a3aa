/*
 * Tests reading, writing and saving sets of files in a real temporary folder. A limit on the size
 * of files plays the full disk: with its signal ignored the write fails with an error, and with a
 * handler that raises SIGKILL the process dies in the middle of the write. Limit and handler
 * belong to the whole process, so a process that survives puts both back before it checks a
 * result. The killed writes run in a child of the test, and the parent then looks at what they
 * left on the disk.
 */
#include "hosts/native/native_files.h"

#include "hosts/headless/temporary_folder.h"
#include "hosts/native/data_folder_lock.h"

#include <gmock/gmock.h>

#include <csignal>

#include <sys/resource.h>

namespace quarvel {
namespace {

namespace fs = std::filesystem;

class Disk : public testing::Test {
protected:
    // The functions that write return an error or nothing, so a false result means success here
    // and below.
    Disk() { EXPECT_FALSE(files.createFolders()); }

    /// Writes more than the "disk" holds; `onFull` is what the process does about the signal for that.
    std::optional<rules::Error> overfill(void (*onFull)(int)) {
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        // Only the soft limit is lowered; with the hard one untouched, any process may raise it
        // again. The 200,000 bytes below are cut off halfway.
        const rlimit small{100'000, usual.rlim_max};
        // Set before the limit, because the signal's default action would end the test process.
        const auto usualHandler = std::signal(SIGXFSZ, onFull);
        setrlimit(RLIMIT_FSIZE, &small);
        auto error = files.write(Folder::documents, "save", std::string(200'000, 'x'));
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, usualHandler);
        return error;
    }

    /// Everything in the application-support folder but its two subfolders.
    std::vector<std::string> savedNames() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            if (!entry.is_directory())
                names.push_back(entry.path().filename());
        }
        // A folder is listed in no particular order.
        std::sort(names.begin(), names.end());
        return names;
    }

    // The "?" marks a record that could not be read, so it cannot be mistaken for an empty one.
    std::vector<std::string> records() const {
        return {files.read(Folder::applicationSupport, "app.json").valueOr("?"),
                files.read(Folder::applicationSupport, "board1.json").valueOr("?")};
    }

    TemporaryFolder folder;
    // Declared after the folder it works in, so it is gone before that folder is removed.
    NativeFiles files{folder.path() / "resources", folder.path()};
};

const std::vector<Record> oldSave{{"app.json", "old app"}, {"board1.json", "old board"}};

TEST_F(Disk, ServesOneGameAtATime) {
    const auto take = [&] { return DataFolderLock::take(folder.path(), {}); };
    {
        // Holds the lock to the end of this block; a second attempt fails even within the same
        // process.
        const auto first = take();
        EXPECT_TRUE(first);
        EXPECT_FALSE(take());
    }
    EXPECT_TRUE(take());
}

TEST_F(Disk, KeepsBytesAsTheyAreAndFoldersApart) {
    // Zeros, a line end of two characters and a byte that is no UTF-8 would be changed by text
    // mode or cut short by C strings.
    std::string bytes(40'000, '\0');
    bytes += "\r\n\xFF";
    ASSERT_FALSE(files.write(Folder::applicationSupport, "save", bytes));
    ASSERT_FALSE(files.write(Folder::temporary, "save", ""));

    EXPECT_EQ(files.read(Folder::applicationSupport, "save").valueOr("?"), bytes);
    EXPECT_EQ(files.read(Folder::temporary, "save").valueOr("?"), "");
    EXPECT_FALSE(files.exists(Folder::documents, "save"));
    EXPECT_THAT(files.read(Folder::documents, "save").error(), testing::HasSubstr("save"));
}

TEST_F(Disk, WhatCannotBeReadIsNeitherMissingNorEmpty) {
    // A folder under the save's name makes reading fail although something is there. Taken for a
    // missing or empty save, it would look like a new player's game.
    fs::create_directory(folder.path() / "save");
    EXPECT_TRUE(files.exists(Folder::applicationSupport, "save"));
    EXPECT_FALSE(files.read(Folder::applicationSupport, "save"));
    EXPECT_TRUE(files.write(Folder::applicationSupport, "save", "new"));
}

TEST_F(Disk, AWriteThatFailsOrIsKilledLeavesTheOldFile) {
    ASSERT_FALSE(files.write(Folder::documents, "save", "old"));

    EXPECT_TRUE(overfill(SIG_IGN));
    EXPECT_EQ(files.read(Folder::documents, "save").valueOr("?"), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path() / "documents"), {}), 1)
        << "a draft was left";

    // SIGKILL leaves no chance to clean up, so the old file must have stayed untouched during the
    // write.
    EXPECT_EXIT(overfill([](int) { std::raise(SIGKILL); }), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(files.read(Folder::documents, "save").valueOr("?"), "old");
}

TEST_F(Disk, OnlyTheDraftsOfDeadProcessesAreRemoved) {
    EXPECT_EXIT(overfill([](int) { std::raise(SIGKILL); }), testing::KilledBySignal(SIGKILL), "");
    // Nothing was saved in this folder before, so its one entry is the dead child's draft.
    const fs::path abandoned = *fs::directory_iterator(folder.path() / "documents");
    // A draft ends with the pid of its writer. This process is alive, so its draft has to stay,
    // and "save.2" ends with a number without being a draft.
    const std::string inUse = "save.quarvel-draft-" + std::to_string(getpid());
    ASSERT_FALSE(files.write(Folder::documents, inUse, "ne"));
    ASSERT_FALSE(files.write(Folder::documents, "save.2", "old"));

    files.removeAbandonedDrafts();
    EXPECT_FALSE(fs::exists(abandoned));
    EXPECT_TRUE(files.exists(Folder::documents, inUse));
    EXPECT_TRUE(files.exists(Folder::documents, "save.2"));
}

TEST_F(Disk, ASaveThatFailsKeepsTheLastWholeOneAndGoesWithTheNext) {
    ASSERT_FALSE(files.saveSet(oldSave));
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit small{100'000, usual.rlim_max};
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    // The first record fits within the limit and the second does not, so the set fails after part
    // of it was written.
    const auto error = files.saveSet({{"app.json", "new app"}, {"board1.json", std::string(200'000, 'x')}});
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    ASSERT_TRUE(error);
    EXPECT_THAT(error->message, testing::HasSubstr("app.json and board1.json"));
    EXPECT_EQ(records(), (std::vector<std::string>{"old app", "old board"}));
    // The failed set leaves no draft on the disk, yet its records are not forgotten, as the next
    // save shows.
    EXPECT_THAT(savedNames(), testing::ElementsAre("app.json", "board1.json"));

    // The app's record belongs with the board that failed, so it is not put in place without it.
    ASSERT_FALSE(files.saveSet({{"board1.json", "new board"}}));
    EXPECT_EQ(records(), (std::vector<std::string>{"new app", "new board"}));
}

} // namespace
} // namespace quarvel
