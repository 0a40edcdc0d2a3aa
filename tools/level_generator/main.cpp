// Makes all levels of all modes; docs/levels.md says how.

#include "level_generator/curve.h"
#include "level_generator/output.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <thread>

namespace {

using namespace quarvel;

levels::LevelList makeLevels(rules::Mode mode, unsigned threadCount) {
    constexpr int levelsPerReport = 20;

    const int count = rules::levelCount(mode);
    levels::LevelList made(static_cast<std::size_t>(count));
    std::atomic<int> taken = 0;
    std::atomic<int> finished = 0;
    const auto work = [&] {
        for (int id = ++taken; id <= count; id = ++taken) {
            made[static_cast<std::size_t>(id - 1)] = levels::makeLevel(mode, id);
            if (const int done = ++finished; done % levelsPerReport == 0 || done == count)
                fmt::print(stderr, "levels{}: {} of {}\n", rules::modeNumber(mode), done, count);
        }
    };

    std::vector<std::thread> threads;
    for (unsigned thread = 0; thread < threadCount; ++thread)
        threads.emplace_back(work);
    for (std::thread& thread : threads)
        thread.join();
    return made;
}

int generate(const std::string& root, unsigned threadCount) {
    rules::PerMode<levels::LevelList> made;
    bool hasFaults = false;
    for (const rules::Mode mode : rules::allModes) {
        made[mode] = makeLevels(mode, threadCount);
        for (const std::string& fault : levels::findCurveFaults(mode, made[mode])) {
            fmt::print(stderr, "{}\n", fault);
            hasFaults = true;
        }
    }
    fmt::print("{}", levels::curveTable(made));
    if (hasFaults)
        throw std::runtime_error("the difficulty curve is off; nothing was written");
    levels::writeLevels(made, root);
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) {
    std::string root = ".";
    unsigned threadCount = std::max(std::thread::hardware_concurrency(), 1U);

    CLI::App app{"Makes Quarvel's levels and their winning lines, the same on every run."};
    app.add_option("--root", root, "The project folder to write into")->check(CLI::ExistingDirectory);
    app.add_option("--threads", threadCount, "How many levels to make at once")->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);

    try {
        return generate(root, threadCount);
    } catch (const std::exception& error) {
        fmt::print(stderr, "level_generator: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
