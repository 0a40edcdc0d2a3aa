// Measuring the levels as they are shipped: the same thoughtless player, in games of its own.
#pragma once

#include "level_generator/curve.h"

#include <filesystem>

namespace quarvel::levels {

/// The levels of a mode's web level file below the project's root, without their win rates. Throws
/// std::runtime_error when the file cannot be read, is short of levels or holds one that is malformed.
LevelList readShippedLevels(rules::Mode mode, const std::filesystem::path& root);

/// The share of `games` new games that the thoughtless player wins. They differ from the games that made
/// the level, and depend on the mode, the id and the level alone.
double measureWinRate(rules::Mode mode, int id, const std::string& levelCode, int games);

} // namespace quarvel::levels
