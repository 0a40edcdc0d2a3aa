// The real program, watched from outside: how soon it shows a picture, and what it costs when left alone.
// Needs a display.

#include "desktop/memory.h"
#include "hosts/headless/temporary_folder.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>

namespace quarvel {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// A run of `quarvel` for a player who has been through the tutorial.
class WatchedGame {
public:
    explicit WatchedGame(const char* scene) {
        std::ofstream(data_.path() / "app.json") << R"({"primeraVez": 0})";
        int ends[2];
        // Both ends close by themselves when the child starts the game. Only the copy that
        // become() puts on standard output stays open there.
        if (pipe2(ends, O_CLOEXEC) != 0 || (process_ = fork()) < 0)
            std::abort();
        if (process_ == 0)
            become(scene, ends[1]);
        // With this copy open, the pipe would never report its end, and awaitFrame() would sit out
        // its whole deadline after the game had ended.
        close(ends[1]);
        frames_ = ends[0];
    }

    WatchedGame(const WatchedGame&) = delete;
    WatchedGame& operator=(const WatchedGame&) = delete;

    // The game is stopped and reaped before the members go, so its data folder is still there
    // while it shuts down.
    ~WatchedGame() {
        kill(process_, SIGTERM);
        waitpid(process_, nullptr, 0);
        close(frames_);
    }

    /// False when none has come by then, or the game has ended.
    bool awaitFrame(Clock::time_point deadline) const {
        // Rounded up, so that a remainder of 0.4 ms still polls for 1 ms.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd reports{.fd = frames_, .events = POLLIN};
        char report = 0;
        // The first test also keeps a negative timeout from poll, which would wait without end.
        // When the game has ended, poll returns 1 for the closed pipe, but read gets 0 bytes.
        return left > 0ms && poll(&reports, 1, static_cast<int>(left.count())) == 1 &&
               read(frames_, &report, 1) == 1;
    }

    // Frames already waiting in the pipe are counted too. It returns early if the game ends.
    int countFrames(Clock::duration duration) const {
        int count = 0;
        for (const auto end = Clock::now() + duration; awaitFrame(end);)
            ++count;
        return count;
    }

    /// Of all its threads.
    Seconds cpuTime() const {
        clockid_t clock{};
        timespec time{};
        clock_getcpuclockid(process_, &clock);
        clock_gettime(clock, &time);
        return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
    }

    ResidentMemory memory() const { return residentMemory(process_); }

private:
    // Runs in the forked child and replaces it with the game, whose preloaded library writes a
    // byte to the pipe for each frame.
    [[noreturn]] void become(const char* scene, int output) const {
        dup2(output, STDOUT_FILENO);
        dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
        setenv("LD_PRELOAD", FRAME_REPORTER_FILE, 1);
        execl(GAME_FILE, GAME_FILE, "--data", data_.path().c_str(), "--scene", scene, nullptr);
        // Reached only if the game could not be started. Leaving this way runs no destructors, so
        // the child does not delete the folder that the parent still owns.
        _exit(1);
    }

    TemporaryFolder data_;
    pid_t process_ = 0;
    int frames_ = 0;
};

void firstPicture(benchmark::State& state) {
    for ([[maybe_unused]] const auto iteration : state) {
        const auto start = Clock::now();
        const WatchedGame game("menu");
        if (!game.awaitFrame(start + 30s))
            return state.SkipWithError("no picture came");
        // Taken before the game is destroyed, so its shutdown is not part of the time.
        state.SetIterationTime(Seconds(Clock::now() - start).count());
    }
}

void untouched(benchmark::State& state, const char* scene) {
    /// The loading bar takes four seconds, and the scene's entrance less than two.
    constexpr auto timeToSettle = 7s;
    constexpr auto timeWatched = 10s;
    const WatchedGame game(scene);
    // Also empties the pipe, so that frames of the loading and the entrance are not counted below.
    game.countFrames(timeToSettle);
    for ([[maybe_unused]] const auto iteration : state) {
        const Seconds before = game.cpuTime();
        state.counters["frames"] = game.countFrames(timeWatched);
        // Half a second of processor time in the ten watched gives 5.
        state.counters["percentOfCore"] = 100 * (game.cpuTime() - before) / timeWatched;
    }
    state.counters["peakMB"] = game.memory().peak;
    // A process that has ended but is not yet reaped has no memory lines in its status file, so
    // the size stays 0.
    if (game.memory().now == 0)
        state.SkipWithError("the game has ended");
}

BENCHMARK(firstPicture)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(untouched, menu, "menu")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(untouched, board, "game")->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace quarvel
