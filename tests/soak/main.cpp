// quarvel-soak: one part of the long runs. It runs in the project's root; scripts/soak runs them all.
#include "rules/mode.h"
#include "soak/parts/runner.h"

#include <CLI/CLI.hpp>

namespace quarvel::soak {
namespace {

namespace fs = std::filesystem;

/// Saving waits for the disk, which only the kills have a use for.
fs::path memoryFolder() {
    // On Linux /dev/shm is a file system held in memory; where it is missing, the system's
    // temporary folder has to do.
    return fs::is_directory("/dev/shm") ? "/dev/shm" : fs::temp_directory_path();
}

// Any name but the first two falls through to the levels, so a name must be validated before it
// gets here. The parser in soak() does that with its list of members.
Part partNamed(const std::string& name, const fs::path& buildFolder) {
    if (name == "monkey")
        return {.name = name,
                .play = runMonkey,
                .unit = "events",
                .goal = 1'000'000,
                .workplace = memoryFolder()};
    if (name == "kills")
        return {
            .name = name, .play = killWhileSaving, .unit = "kills", .goal = 200, .workplace = buildFolder};
    Part levels{.name = name,
                .play = winLevels,
                .unit = "levels",
                .roundCount = levelRounds(),
                .workplace = memoryFolder()};
    // The goal becomes the sum of the level counts of all modes, so an unshortened run from round
    // 0 has to win every level once.
    for (const rules::Mode mode : rules::allModes)
        levels.goal += rules::levelCount(mode);
    return levels;
}

int soak(int argumentCount, char** arguments) {
    // Follows the link to the running binary, so the failures folder lies beside it whatever the
    // working directory is.
    const fs::path buildFolder = fs::read_symlink("/proc/self/exe").parent_path();
    RunOptions options{.failures = buildFolder / "failures"};
    std::string name;
    long count = 0;

    CLI::App parser("Plays Quarvel to destruction.", "quarvel-soak");
    parser.add_option("part", name)->required()->check(CLI::IsMember({"levels", "monkey", "kills"}));
    parser.add_option("--jobs", options.jobs, "Rounds side by side (1)")->check(CLI::PositiveNumber);
    parser.add_option("--count", count, "At least this many levels, events or kills (805, 1000000, 200)")
        ->check(CLI::PositiveNumber);
    parser.add_option("--first-round", options.firstRound, "A round's number is its seed (0)")
        ->check(CLI::NonNegativeNumber);
    parser.add_option("--most-failures", options.mostFailures, "Stop after this many failed rounds (5)");
    // The macro returns from this function on bad arguments and on --help, so nothing below runs
    // then.
    CLI11_PARSE(parser, argumentCount, arguments);

    Part part = partNamed(name, buildFolder);
    // The parser lets only positive counts through, so 0 means that --count was not given and the
    // part keeps its own goal.
    if (count > 0)
        part.goal = count;
    return runPart(part, options) ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace
} // namespace quarvel::soak

int main(int argumentCount, char** arguments) {
    return quarvel::soak::soak(argumentCount, arguments);
}
