/*
 * Forks a child for each round, up to the wanted number at a time, until the goal is reached, the
 * rounds run out or too many have failed. A child plays its round and leaves a report in the
 * round's folder: lines of tally, then the fault if there is one. The parent waits for a child to
 * end, adds its counts to the total, turns a bad end into a printed failure and removes the
 * folder. A child that dies before it reports is judged by its exit status alone.
 */
#include "soak/parts/runner.h"

#include <fmt/core.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <iostream>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quarvel::soak {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// A round takes seconds; one that takes this long hangs.
constexpr std::chrono::seconds longestRound = 10min;
// Looked at only when a round ends, so the gaps between two lines can be longer.
constexpr std::chrono::seconds progressPeriod = 15s;

/// Leaves the tally and then the fault, which starts with no digit. The ordinary exit looks for leaks.
[[noreturn]] void playInChild(const Part& part, Round round) {
    // The children die with the runner, so an interrupted run leaves no games behind.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // Nothing here handles SIGALRM, so it ends the child, and describeEnd() recognises the hang by
    // that signal.
    alarm(longestRound.count());
    const Fault fault = part.play(round);
    std::ofstream report(round.folder / "report");
    for (const auto& [name, count] : round.tally)
        report << count << ' ' << name << '\n';
    // std::exit() does not destroy local objects, so without the flush the report could stay in
    // the stream's buffer and be lost.
    report << fault.value_or("") << std::flush;
    std::exit(fault ? EXIT_FAILURE : EXIT_SUCCESS);
}

// Meant for a child that failed without leaving a fault. As playInChild() reports its own faults,
// an ordinary exit here must come from a sanitizer.
std::string describeEnd(int status) {
    if (!WIFSIGNALED(status))
        return "The sanitizers have ended it; their report is above.";
    return WTERMSIG(status) == SIGALRM ? "It hangs."
                                       : std::string("It crashed: ") + strsignal(WTERMSIG(status));
}

class Run {
public:
    Run(const Part& part, const RunOptions& options)
        : part_(part), options_(options), nextRound_(options.firstRound) {}

    bool complete() {
        while (wantsRound() || !running_.empty()) {
            // Fills the free places first and waits only when none is left or no round is wanted.
            // Rounds still running when the goal is reached are waited for as well, and they can
            // still fail the run. jobs must be at least 1, or finishRound() would wait with no
            // child running.
            if (wantsRound() && std::ssize(running_) < options_.jobs)
                startRound();
            else
                finishRound();
        }
        for (const auto& [name, count] : tally_)
            std::cout << fmt::format("{:>12} {}\n", count, name);
        printProgress();
        // Running out of rounds short of the goal is no success either, even without a failure.
        return failures_ == 0 && tally_[part_.unit] >= part_.goal;
    }

private:
    bool wantsRound() {
        return tally_[part_.unit] < part_.goal && nextRound_ < part_.roundCount &&
               failures_ < options_.mostFailures;
    }

    // The process number keeps runs side by side apart. It also means that only the parent may
    // call this: in a child getpid() differs, which is why the folder is handed over in the Round.
    fs::path folderOf(int round) const {
        return part_.workplace / fmt::format("quarvel-{}-{}-{}", part_.name, getpid(), round);
    }

    void startRound() {
        const int number = nextRound_++;
        const Round round{.number = number, .folder = folderOf(number)};
        fs::create_directories(round.folder);
        // Text still in the buffer would be copied into the child and printed a second time when
        // it exits.
        std::cout.flush();
        const pid_t child = fork();
        if (child < 0)
            throw std::system_error(errno, std::generic_category(), "fork");
        if (child == 0)
            playInChild(part_, round);
        running_[child] = round.number;
    }

    void finishRound() {
        int status = 0;
        // wait() returns whichever child ends first; extract() looks up its round and strikes it
        // off in one go.
        const int round = running_.extract(wait(&status)).mapped();
        std::ifstream report(folderOf(round) / "report");
        long count = 0;
        // A line such as "5 kills" adds 5 to "kills", and getline keeps names with spaces whole.
        // The loop ends at the first line that does not begin with a number, which is the fault.
        for (std::string name; report >> count && std::getline(report >> std::ws, name);)
            tally_[name] += count;
        if (status != 0) {
            report.clear();
            // Takes all that the tally loop left, so a fault may run over several lines.
            const std::string fault(std::istreambuf_iterator<char>(report), {});
            reportFailure(round, fault.empty() ? describeEnd(status) : fault);
        }
        // Must come after reportFailure(), which copies the script out of this folder.
        fs::remove_all(folderOf(round));
        if (Clock::now() - lastProgress_ > progressPeriod)
            printProgress();
    }

    void reportFailure(int round, const std::string& fault) {
        const fs::path script = options_.failures / fmt::format("{}-{}.sh", part_.name, round);
        fs::create_directories(options_.failures);
        std::error_code missing;
        // With an error code the copy does not throw, so a round that died before it had a script
        // is still reported.
        fs::copy_file(folderOf(round) / "script.sh", script, fs::copy_options::overwrite_existing, missing);
        // One script is thousands of lines.
        if (++failures_ == 1 && !missing)
            std::cout << std::ifstream(script).rdbuf();
        std::cout << fmt::format(
            "FAILED: {} round {}: {}\n"
            "  in the driver:   sh {}\n"
            "  with the checks: quarvel-soak {} --first-round {} --count 1 --most-failures 1\n",
            part_.name, round, fault, script.string(), part_.name, round);
    }

    void printProgress() {
        lastProgress_ = Clock::now();
        std::cout << fmt::format("{}: {} of {} {}, {} failed rounds, {} s", part_.name, tally_[part_.unit],
                                 part_.goal, part_.unit, failures_, (lastProgress_ - start_) / 1s)
                  << std::endl;
    }

    // Both are references, so the part and the options must outlive the run.
    const Part& part_;
    const RunOptions& options_;
    int nextRound_;
    int failures_ = 0;
    std::map<pid_t, int> running_;
    std::map<std::string, long> tally_;
    Clock::time_point start_ = Clock::now();
    // Members are initialised in the order of their declaration, so this one has to stay below
    // start_.
    Clock::time_point lastProgress_ = start_;
};

} // namespace

bool runPart(const Part& part, const RunOptions& options) {
    return Run(part, options).complete();
}

} // namespace quarvel::soak
