// What a start makes of the data folder before anything is played: a start that finds the folder in use is
// refused and leaves the folder as it was.
#include "hosts/headless/temporary_folder.h"
#include "hosts/native/run_resources.h"

#include <gmock/gmock.h>

#include <fmt/core.h>

#include <fstream>
#include <map>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quarvel {
namespace {

namespace fs = std::filesystem;

/// Every entry under the folder, and the folder itself, with its kind, mode, owner, time of change and
/// contents or target: a start that created, removed or wrote anything, even for a moment, changes it.
std::map<std::string, std::string> snapshot(const fs::path& folder) {
    std::map<std::string, std::string> entries;
    const auto note = [&](const fs::path& path) {
        struct stat status {};
        lstat(path.c_str(), &status);
        std::string contents;
        if (S_ISREG(status.st_mode))
            contents.assign(std::istreambuf_iterator<char>(std::ifstream(path, std::ios::binary).rdbuf()),
                            {});
        else if (S_ISLNK(status.st_mode))
            contents = fs::read_symlink(path);
        entries[fs::relative(path, folder.parent_path())] =
            fmt::format("{:o} {}:{} {}.{} {}", status.st_mode, status.st_uid, status.st_gid,
                        status.st_mtim.tv_sec, status.st_mtim.tv_nsec, contents);
    };
    note(folder);
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        note(entry.path());
    return entries;
}

std::string startOn(const fs::path& data) {
    const auto resources = RunResources::open({.data = data}, {sceneEntry<Scene>("menu")});
    return resources ? "started" : resources.error();
}

/// A pid that no process of this namespace has, as a game's in another namespace may be.
pid_t unseenPid() {
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

TEST(RunResources, ARefusedStartLeavesTheFolderAsItWas) {
    const TemporaryFolder folder;
    const fs::path data = folder.path() / "data";
    const fs::path draft = data / fmt::format("board1.json.quarvel-draft-{}", unseenPid());
    {
        const auto running = RunResources::open({.data = data}, {sceneEntry<Scene>("menu")});
        ASSERT_TRUE(running) << running.error();
        // The running game is writing a save, seen from another namespace.
        std::ofstream(draft) << R"({"strLevel": "55")";
        const auto before = snapshot(data);

        EXPECT_THAT(startOn(data), testing::HasSubstr("the game is running already"));
        EXPECT_EQ(snapshot(data), before);
    }
    EXPECT_EQ(startOn(data), "started");
    EXPECT_FALSE(fs::exists(draft)) << "a start that holds the folder clears what was left half written";
}

} // namespace
} // namespace quarvel
