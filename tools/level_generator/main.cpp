// Makes all levels of all modes, or measures the shipped ones; docs/levels.md says how.

#include "level_generator/curve.h"
#include "level_generator/measure.h"
#include "level_generator/output.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>

namespace {

using namespace quarvel;

/// Makes or measures each level of a mode, several at once, and shows how far it has come.
levels::LevelList eachLevel(rules::Mode mode, unsigned threadCount,
                            const std::function<levels::Level(int id)>& levelFor) {
    constexpr int levelsPerReport = 20;

    const int count = rules::levelCount(mode);
    // Sized before the threads start: each id has a slot of its own and the vector never grows, so
    // they can write without a lock.
    levels::LevelList made(static_cast<std::size_t>(count));
    std::atomic<int> taken = 0;
    std::atomic<int> finished = 0;
    const auto work = [&] {
        // Each id goes to one thread, and whichever is free takes the next. With 100 levels and 4
        // threads, the claims 101 to 104 each end a thread.
        for (int id = ++taken; id <= count; id = ++taken) {
            made[static_cast<std::size_t>(id - 1)] = levelFor(id);
            // Tests the value that this thread's own increment gave, so each multiple of 20 is
            // reported exactly once.
            if (const int done = ++finished; done % levelsPerReport == 0 || done == count)
                fmt::print(stderr, "levels{}: {} of {}\n", rules::modeNumber(mode), done, count);
        }
    };

    std::vector<std::thread> threads;
    for (unsigned thread = 0; thread < threadCount; ++thread)
        threads.emplace_back(work);
    // The threads use this function's locals, and the list is complete only when all of them have
    // ended.
    for (std::thread& thread : threads)
        thread.join();
    return made;
}

/// Prints the curve's table and its faults; true when there are none.
bool showCurve(const rules::PerMode<levels::LevelList>& levels) {
    bool isSound = true;
    for (const rules::Mode mode : rules::allModes) {
        for (const std::string& fault : levels::findCurveFaults(mode, levels[mode])) {
            // Faults and progress go to stderr, which leaves the table alone on stdout.
            fmt::print(stderr, "{}\n", fault);
            isSound = false;
        }
    }
    fmt::print("{}", levels::curveTable(levels));
    return isSound;
}

int generate(const std::string& root, unsigned threadCount) {
    rules::PerMode<levels::LevelList> made;
    // makeLevel draws from a seed made of the mode and the id, so the number of threads does not
    // change the result.
    for (const rules::Mode mode : rules::allModes)
        made[mode] = eachLevel(mode, threadCount, [&](int id) { return levels::makeLevel(mode, id); });
    // Every mode is checked before the first write, so a faulty curve leaves the existing files as
    // they are.
    if (!showCurve(made))
        throw std::runtime_error("the difficulty curve is off; nothing was written");
    levels::writeLevels(made, root);
    return EXIT_SUCCESS;
}

int measure(const std::string& root, unsigned threadCount, int games) {
    rules::PerMode<levels::LevelList> measured;
    for (const rules::Mode mode : rules::allModes) {
        const levels::LevelList shipped = levels::readShippedLevels(mode, root);
        measured[mode] = eachLevel(mode, threadCount, [&](int id) {
            // A copy, as the threads share the shipped list; only the win rate is filled in.
            levels::Level level = shipped[static_cast<std::size_t>(id - 1)];
            level.winRate = levels::measureWinRate(mode, id, level.levelCode, games);
            return level;
        });
    }
    return showCurve(measured) ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    std::string root = ".";
    // hardware_concurrency may return 0, and without a thread eachLevel would return blank levels.
    unsigned threadCount = std::max(std::thread::hardware_concurrency(), 1U);
    // 0 means that --measure was not given, as the option itself accepts only positive numbers.
    int games = 0;

    CLI::App app{"Makes Quarvel's levels and their winning lines, the same on every run."};
    app.add_option("--root", root, "The project folder to write into")->check(CLI::ExistingDirectory);
    app.add_option("--threads", threadCount, "How many levels to make at once")->check(CLI::PositiveNumber);
    app.add_option("--measure", games,
                   "Writes nothing, and plays this many new games on each shipped level instead")
        ->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);

    try {
        return games > 0 ? measure(root, threadCount, games) : generate(root, threadCount);
    } catch (const std::exception& error) {
        fmt::print(stderr, "level_generator: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
