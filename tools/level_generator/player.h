// The thoughtless player, whose share of wins is the measure of a level's difficulty.
#pragma once

#include "level_generator/recipe.h"
#include "rules/board.h"

#include <optional>
#include <vector>

namespace quarvel::levels {

/// A pair to cross out, or nothing for add numbers.
using Step = std::optional<rules::Pair>;
using Line = std::vector<Step>;

/// Plays a random open pair, one that collects a goal when there is one, and adds numbers only when
/// stuck; no bombs, no swaps. Returns the moves if they win.
std::optional<Line> playThoughtlessly(rules::Board board, const Recipe& recipe, rules::Random& random);

} // namespace quarvel::levels
