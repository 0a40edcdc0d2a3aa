/*
 * Reads the shipped level codes and finds their win rates by playing new games on them.
 * readShippedLevels makes the checks that measureWinRate relies on, so codes have to pass through
 * it first. The games draw from a seed made of the mode and the id, which makes a measurement
 * repeatable.
 */
#include "level_generator/measure.h"

#include "rules/level_file.h"

#include <fmt/core.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace quarvel::levels {
namespace {

constexpr std::uint64_t measureSeedBase = 0x6d'65'61'73'75'72'65'00;

} // namespace

LevelList readShippedLevels(rules::Mode mode, const std::filesystem::path& root) {
    const std::filesystem::path path =
        root / fmt::format("assets/database/levels{}.json", rules::modeNumber(mode));
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path.string());
    auto codes = rules::readLevelFile(std::string(std::istreambuf_iterator(file), {}));
    if (!codes)
        throw std::runtime_error(fmt::format("{}: {}", path.string(), codes.error()));
    // The exact count lets the caller use id - 1 as an index for every id of the mode.
    if (codes->size() != static_cast<std::size_t>(rules::levelCount(mode)))
        throw std::runtime_error(fmt::format("{} holds {} levels instead of {}", path.string(), codes->size(),
                                             rules::levelCount(mode)));

    LevelList levels;
    for (std::string& code : *codes) {
        // Built only to test the code: measureWinRate dereferences the same result without a
        // check.
        if (const auto board = rules::Board::fromLevelCode(code); !board)
            throw std::runtime_error(
                fmt::format("{}, level {}: {}", path.string(), levels.size() + 1, board.error()));
        levels.push_back({.levelCode = std::move(code)});
    }
    return levels;
}

double measureWinRate(rules::Mode mode, int id, const std::string& levelCode, int games) {
    const rules::Board board = *rules::Board::fromLevelCode(levelCode);
    // Mode number 2 and id 15 add 2015, so seeds stay distinct while no mode has more than 1000
    // levels.
    rules::Random random{measureSeedBase + static_cast<std::uint64_t>(1000 * rules::modeNumber(mode) + id)};
    // The player needs only the recipe's mode and item tip, which do not depend on chance.
    rules::Random unused{0};
    const Recipe recipe = recipeFor(mode, id, unused);
    int wins = 0;
    for (int game = 0; game < games; ++game)
        wins += playThoughtlessly(board, recipe, random) ? 1 : 0;
    return static_cast<double>(wins) / games;
}

} // namespace quarvel::levels
