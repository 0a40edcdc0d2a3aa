/*
 * Judges and sums up the win rates of finished levels. Both public functions take a level's id
 * from its position in the list, counted from 1, so the lists have to be in id order.
 * findCurveFaults only reports what lies outside the limits and leaves the consequences to its
 * caller, while curveTable shows the rates without judging them.
 */
#include "level_generator/curve.h"

#include <fmt/core.h>

#include <algorithm>

namespace quarvel::levels {
namespace {

using rules::Mode;

constexpr int levelsPerRow = 20;

struct Bounds {
    double lowest = 0;
    double highest = 1;
};

Bounds boundsFor(Mode mode, int id) {
    constexpr double lowestEver = 0.03;
    constexpr double lowestAtStart = 0.8;
    constexpr double highestAtEnd = 0.3;

    // Daily levels skip both end checks and may lie anywhere from 0.03 to 1. In a mode of 200
    // levels, ids 1 to 20 need at least 0.8, and ids 181 to 200 must stay between 0.03 and 0.3.
    if (mode != Mode::daily && id <= endLevels)
        return {.lowest = lowestAtStart};
    if (mode != Mode::daily && id > rules::levelCount(mode) - endLevels)
        return {.lowest = lowestEver, .highest = highestAtEnd};
    return {.lowest = lowestEver};
}

std::string summarise(const LevelList& levels, int firstId) {
    const int lastId = std::min(firstId + levelsPerRow - 1, static_cast<int>(levels.size()));
    // A mode that ends before this row gets an empty cell, which also keeps the divisor below
    // above 0.
    if (firstId > lastId)
        return "";
    double sum = 0;
    // Starts inside out, so that the first rate replaces both ends.
    Bounds seen{.lowest = 1, .highest = 0};
    for (int id = firstId; id <= lastId; ++id) {
        const double rate = levels[static_cast<std::size_t>(id - 1)].winRate;
        sum += rate;
        seen = {std::min(seen.lowest, rate), std::max(seen.highest, rate)};
    }
    return fmt::format("{:.0f} % ({:.0f} to {:.0f})", 100 * sum / (lastId - firstId + 1), 100 * seen.lowest,
                       100 * seen.highest);
}

} // namespace

std::vector<std::string> findCurveFaults(Mode mode, const LevelList& levels) {
    std::vector<std::string> faults;
    int id = 0;
    for (const Level& level : levels) {
        const Bounds bounds = boundsFor(mode, ++id);
        if (level.winRate < bounds.lowest || level.winRate > bounds.highest)
            faults.push_back(fmt::format("level {} of mode {} has a win rate of {:.3f}, outside {} to {}", id,
                                         rules::modeNumber(mode), level.winRate, bounds.lowest,
                                         bounds.highest));
    }
    return faults;
}

std::string curveTable(const rules::PerMode<LevelList>& levels) {
    const int longest = rules::levelCount(Mode::classic);
    // The cells follow the order of allModes, which has to match this header.
    std::string table = "| Levels | Classic | Dynamic | Daily |\n|---|---|---|---|\n";
    for (int first = 1; first <= longest; first += levelsPerRow) {
        table += fmt::format("| {} to {} |", first, std::min(first + levelsPerRow - 1, longest));
        for (const Mode mode : rules::allModes)
            table += fmt::format(" {} |", summarise(levels[mode], first));
        table += '\n';
    }
    return table;
}

} // namespace quarvel::levels
