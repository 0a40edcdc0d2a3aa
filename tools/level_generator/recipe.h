// What each level is to be like: its size, its special tiles and its difficulty.
#pragma once

#include "rules/mode.h"
#include "rules/random.h"
#include "rules/search.h"

#include <optional>
#include <string>

namespace quarvel::levels {

/// The cells that an item tip lights up. It lets nothing else be touched, so they are the first move.
struct Tip {
    rules::Pair pair;
    rules::TileIndex special = 0; ///< the goal or locked tile that the tip is about
    bool isAboutLock = false;
};

struct Recipe {
    rules::Mode mode = rules::Mode::classic;
    int cells = 0;
    std::string goals; ///< one letter for each goal tile
    int locks = 0;
    /// The share of its games that the thoughtless player should win.
    double winRate = 0;
    std::optional<Tip> tip;
};

/// The levels at each end of Classic and Dynamic that keep strictly to the trend.
inline constexpr int endLevels = 20;

Recipe recipeFor(rules::Mode mode, int id, rules::Random& random);

} // namespace quarvel::levels
