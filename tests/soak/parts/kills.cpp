/*
 * Forks a victim that plays and saves in a loop, kills it with SIGKILL after a random number of
 * file-writing steps, and checks the files it leaves. The killer follows the writing through
 * inotify, and a flag in shared memory tells it whether a save was under way. The victims of a
 * round share one data folder, so each starts from what the one before left behind. When enough
 * kills have hit a save, the game is started once more in the round's own process, to see that it
 * comes to rest and that no draft remains.
 */
#include "soak/checks/checks.h"
#include "soak/game/monkey.h"
#include "soak/game/sight.h"
#include "soak/parts/parts.h"

#include <algorithm>
#include <atomic>
#include <csignal>

#include <poll.h>
#include <sys/inotify.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quarvel::soak {
namespace {

namespace fs = std::filesystem;

// Five counted kills a round turn the default goal of 200 into 40 rounds.
constexpr int killsPerRound = 5;

/// Lies in memory that the victim shares with its killer.
class SharedFlag {
public:
    // An ordinary variable would be duplicated by fork(), and the killer would never see the
    // victim's changes. A MAP_SHARED mapping stays the same memory in both processes.
    SharedFlag()
        : value_(new (mmap(nullptr, sizeof *value_, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1,
                           0)) std::atomic<bool>(false)) {}
    // A copy would unmap the same memory a second time.
    SharedFlag(const SharedFlag&) = delete;
    SharedFlag& operator=(const SharedFlag&) = delete;
    ~SharedFlag() { munmap(value_, sizeof *value_); }

    std::atomic<bool>& operator*() const { return *value_; }

private:
    std::atomic<bool>* value_;
};

/// Notices every step of the writing of a file in a folder.
class FolderWatch {
public:
    explicit FolderWatch(const fs::path& folder) {
        // inotify does not descend: writes inside subfolders of the folder raise no event here.
        inotify_add_watch(descriptor_, folder.c_str(), IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO);
    }
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;
    ~FolderWatch() { close(descriptor_); }

    /// Steps that follow closely count as one. False when the writing has stopped.
    bool waitForSteps(int count) const {
        // In milliseconds, and counted anew for each step: a minute without an event means that
        // the writing has stopped.
        constexpr int patience = 60'000;
        pollfd watched{.fd = descriptor_, .events = POLLIN};
        // One read takes as many queued events as fit, which is why a burst of them lowers the
        // count by one only.
        std::array<char, 4096> events{};
        while (count > 0 && poll(&watched, 1, patience) == 1 &&
               read(descriptor_, events.data(), events.size()) > 0)
            --count;
        return count == 0;
    }

private:
    int descriptor_ = inotify_init1(IN_CLOEXEC);
};

// The modes follow the round number: round 4 plays mode 4 % 3 + 1 = 2. Every start within a round
// gets the same mode.
Launch launchFor(int round) {
    return {{"--scene", "game", "--mode", std::to_string(round % 3 + 1), "--store", "google"}};
}

/// A first start saves too: it puts a new player's files in place.
[[noreturn]] void playAndSaveForEver(const Round& round, rules::Random random, std::atomic<bool>& isSaving) {
    // The victim never ends by itself, so it has to die with its killer, for instance when the
    // round runs out of time.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // Must be set before the game is constructed, since the first files are written during that
    // start. With app.json in place, a kill during the start is not counted.
    isSaving = !fs::exists(RecordedGame::dataIn(round.folder) / "app.json");
    RecordedGame game(launchFor(round.number), round.folder);
    isSaving = false;
    game.wait(5s);
    for (Monkey monkey(game, random);; monkey.act()) {
        game.send(game.native().hasExited() ? "kill" : "resume");
        // The flag encloses the suspend alone, because that is when the game saves. Set any later
        // or cleared any earlier, it would let kills within a save pass as kills between saves.
        isSaving = true;
        game.send("suspend");
        isSaving = false;
        game.send("resume");
        monkey.pause();
    }
}

bool holdsDraft(const fs::path& data) {
    return std::any_of(fs::directory_iterator(data), fs::directory_iterator(), isDraft);
}

/// A kill that comes between two saves is checked like any other, but not counted.
Fault killOnce(Round& round, rules::Random& random) {
    const fs::path data = RecordedGame::dataIn(round.folder);
    // The watch has to stand before the fork, or the victim's first writes could go unnoticed.
    const FolderWatch watch(data);
    const SharedFlag isSaving;
    // Drawn before the fork, so that the victim plays on a random stream of its own while the
    // killer goes on with the round's.
    const rules::Random victimsChance(random.next());
    const pid_t victim = fork();
    if (victim < 0)
        return "cannot start a process";
    if (victim == 0)
        playAndSaveForEver(round, victimsChance, *isSaving);

    // The random number of steps spreads the kills over different moments, from the first write of
    // a start to saves much later.
    const bool hasWritten = watch.waitForSteps(random.between(1, 40));
    kill(victim, SIGKILL);
    int status = 0;
    // Once the victim has been reaped, neither the flag nor the folder can change any more, so
    // both can be read below.
    waitpid(victim, &status, 0);
    // A victim that crashed or exited before the signal came shows another status here, and that
    // is a fault even if it had written enough.
    if (!hasWritten || !WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
        return "the game stopped saving before it was killed";
    ++round.tally[*isSaving ? "kills" : "kills between saves, not counted"];
    // Adds 0 or 1, so the entry appears in the report even when no draft was ever left.
    round.tally["kills that left a half-written draft"] += *isSaving && holdsDraft(data);
    return checkFiles(data);
}

Fault checkNextStart(const Round& round) {
    RecordedGame game(launchFor(round.number), round.folder);
    if (Fault fault = checkAtRest(game))
        return fault;
    if (holdsDraft(game.data()))
        return "the draft of a killed game stays in the data folder";
    return checkConsole(game);
}

} // namespace

Fault killWhileSaving(Round& round) {
    rules::Random random(static_cast<std::uint64_t>(round.number));
    // The folders must exist before the first victim does, since inotify can only watch a folder
    // that is there.
    for (const char* folder : {"documents", "temporary"})
        fs::create_directories(RecordedGame::dataIn(round.folder) / folder);
    // Only kills within a save bring the loop nearer to its end, so a round may well take more
    // than five victims.
    while (round.tally["kills"] < killsPerRound) {
        if (Fault fault = killOnce(round, random))
            return fault;
    }
    return checkNextStart(round);
}

} // namespace quarvel::soak
