/*
 * Reads, writes and updates the counts of games; the current streak is not in the text, so it is 0
 * after parse().
 */
#include "rules/code_stats.h"

#include "rules/text.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>

namespace quarvel::rules {
namespace {

/// Beyond any real count, and low enough that play cannot overflow it.
constexpr int maxCount = 1'000'000'000;

} // namespace

CodeStats CodeStats::parse(std::string_view secretCodeStr) {
    std::vector<int> counts;
    for (const std::string& piece : split(secretCodeStr, ",")) {
        const auto count = parseInt(piece);
        if (!count || *count < 0 || *count > maxCount)
            return {};
        counts.push_back(*count);
    }
    if (counts.size() != 3)
        return {};
    // Wins are held to the games played, which keeps the percentage within 100: "5,9,2" reads as
    // five won of five.
    return {.played = counts[0], .won = std::min(counts[1], counts[0]), .maxStreak = counts[2]};
}

std::string CodeStats::text() const {
    return fmt::format("{},{},{}", played, won, maxStreak);
}

ShownCodeStats CodeStats::addGame(bool isWon) {
    ++played;
    if (isWon) {
        ++won;
        maxStreak = std::max(maxStreak, ++currentStreak);
    }
    // The product is taken in 64 bits, as 100 times the wins can exceed an int. Two won of three
    // gives 66.
    const ShownCodeStats shown{.played = played,
                               .winPercentage = static_cast<int>(std::int64_t{100} * won / played),
                               .currentStreak = currentStreak,
                               .maxStreak = maxStreak};
    // Must follow the copy into `shown`, which still needs the old streak.
    if (!isWon)
        currentStreak = 0;
    return shown;
}

} // namespace quarvel::rules
