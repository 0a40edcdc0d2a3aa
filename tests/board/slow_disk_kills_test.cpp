// The real driver program, on a disk whose every fsync takes 80 ms more, killed at many moments of a win's
// save.
#include "board/play.h"
#include "hosts/native/run_resources.h"
#include "hosts/native/save_set.h"

#include <fmt/core.h>

#include <csignal>
#include <fstream>
#include <set>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quarvel::test {
namespace {

namespace fs = std::filesystem;
using Records = std::vector<std::string>;

/// `quarvel-drive` on its own data folder, fed one command at a time.
class Victim {
public:
    Victim(const fs::path& data, const GameSetup& setup) {
        int commands[2];
        int answers[2];
        // The close-on-exec flag drops the original ends in the driver, while the copies made by
        // dup2 stay open. Otherwise the driver would hold the writing end of its own input and
        // never see it end.
        if (pipe2(commands, O_CLOEXEC) != 0 || pipe2(answers, O_CLOEXEC) != 0 || (process_ = fork()) < 0)
            std::abort();
        if (process_ == 0) {
            dup2(commands[0], STDIN_FILENO);
            dup2(answers[1], STDOUT_FILENO);
            // Set in the child only, so the fsyncs of the test itself keep their speed.
            setenv("LD_PRELOAD", SLOW_FSYNC_FILE, 1);
            setenv("FSYNC_DELAY_MS", "80", 1);
            execl(DRIVER_FILE, DRIVER_FILE, "--data", data.c_str(), "--scene", setup.scene.c_str(), "--date",
                  setup.date.c_str(), "--locale", setup.locale.c_str(), nullptr);
            // Reached only when execl fails; it leaves without flushing stdio buffers copied from
            // the test process.
            _exit(127);
        }
        // With the driver's ends closed here, reading answers meets the end of the file once the
        // driver is dead, instead of waiting forever.
        close(commands[0]);
        close(answers[1]);
        commands_ = fdopen(commands[1], "w");
        answers_ = fdopen(answers[0], "r");
    }
    Victim(const Victim&) = delete;
    Victim& operator=(const Victim&) = delete;
    ~Victim() {
        kill();
        std::fclose(commands_);
        std::fclose(answers_);
    }

    void send(const std::string& command) {
        std::fputs((command + "\n").c_str(), commands_);
        // A stream on a pipe is buffered, so without the flush the driver would not get the
        // command yet.
        std::fflush(commands_);
    }
    /// The answer to the oldest command that has none yet.
    std::string answer() {
        // An answer is one line; an empty string means that the driver has closed its output.
        char line[65536];
        return std::fgets(line, sizeof line, answers_) ? line : "";
    }
    std::string run(const std::string& command) {
        send(command);
        return answer();
    }
    void kill() {
        if (process_ <= 0)
            return;
        ::kill(process_, SIGKILL);
        // Waiting makes sure the process is gone before the disk is looked at. The zero then turns
        // the destructor's call into a no-op.
        waitpid(process_, nullptr, 0);
        process_ = 0;
    }

private:
    pid_t process_ = 0;
    std::FILE* commands_ = nullptr;
    std::FILE* answers_ = nullptr;
};

Records recordsIn(const fs::path& data) {
    Records records;
    for (const char* name : {"app.json", "board1.json", "highScore1.json", "dailyJson.json"}) {
        std::ifstream file(data / name);
        // A missing file reads as an empty string, so a record that is absent in one state and
        // filled in another makes them differ.
        records.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    return records;
}

bool holdsUnsettledSave(const fs::path& data) {
    return std::any_of(fs::directory_iterator(data), fs::directory_iterator(),
                       [](const fs::directory_entry& entry) {
                           return isDraft(entry.path()) || entry.path().filename() == saveSetNote;
                       });
}

TEST(Kills, AWinKilledAnywhereInItsSaveOnASlowDiskIsFoundWholeOrNotAtAll) {
    const GameSetup setup = Play::setupFor(
        {.board = "55", .preferences = {{"lastLevel1", 30}, {"score1", 150}, {"bestScore1", 150}}});
    // The positions come from a game with the same setup in this process, as the driver is told
    // where to tap, not which cell.
    std::vector<std::string> taps;
    for (const Vec2 cell : Play(setup).cells())
        taps.push_back(fmt::format("tap {} {}", cell.x, cell.y));
    ASSERT_EQ(taps.size(), 2u);
    constexpr int stepsAfterWin = 15;
    constexpr auto step = std::chrono::milliseconds(100);

    // Each run plays from the same files, in a folder of its own, up to the tap that wins.
    struct Run {
        // Declared before the victim so that it is destroyed after it: the driver is dead before
        // its folder goes.
        TemporaryFolder data;
        std::unique_ptr<Victim> victim;
    };
    const auto toTheWinningTap = [&](Run& run) {
        for (const auto& [name, contents] : setup.files)
            std::ofstream(run.data.path() / name) << contents;
        run.victim = std::make_unique<Victim>(run.data.path(), setup);
        run.victim->run("wait 6000");
        run.victim->run(taps[0]);
    };

    // What the disk holds between two commands is what some moment saved in full.
    std::set<Records> wholeSaves;
    {
        Run run;
        toTheWinningTap(run);
        const Records before = recordsIn(run.data.path());
        run.victim->run(taps[1]);
        for (int count = 0; count < stepsAfterWin; ++count) {
            wholeSaves.insert(recordsIn(run.data.path()));
            run.victim->run(fmt::format("wait {}", step.count()));
        }
        ASSERT_NE(recordsIn(run.data.path()), before) << "the win saved nothing";
        // A kill that comes before the save may leave the old records, so they count as whole too.
        wholeSaves.insert(before);
    }

    int cutShort = 0;
    std::set<Records> found;
    // Sixteen kills, from 0 to 900 ms in steps of 60.
    for (auto delay = std::chrono::milliseconds(0); delay <= std::chrono::milliseconds(900); delay += 60ms) {
        SCOPED_TRACE(fmt::format("killed {} ms after the winning tap", delay.count()));
        Run run;
        toTheWinningTap(run);
        // Sent without reading the answers, so the driver works through the win and the queued
        // waits while this thread sleeps towards the kill.
        run.victim->send(taps[1]);
        for (int count = 0; count < stepsAfterWin; ++count)
            run.victim->send(fmt::format("wait {}", step.count()));
        std::this_thread::sleep_for(delay);
        run.victim->kill();

        // Counted before the open below, which settles whatever the kill left.
        cutShort += holdsUnsettledSave(run.data.path());
        // What a start does before it reads anything.
        const auto started = RunResources::open({.data = run.data.path()}, {});
        EXPECT_TRUE(started) << started.error();
        EXPECT_FALSE(holdsUnsettledSave(run.data.path()));
        const Records records = recordsIn(run.data.path());
        EXPECT_TRUE(wholeSaves.contains(records)) << "a mix: " << testing::PrintToString(records);
        found.insert(records);
    }
    // These two keep the test from passing idly: a kill must have interrupted a save, and the runs
    // must have ended in more than one state.
    EXPECT_GT(cutShort, 0) << "no kill came in the middle of a save";
    EXPECT_GT(found.size(), 1u) << "every kill came before the win's save, or every one after it";
}

} // namespace
} // namespace quarvel::test
