// Making one level: a hill climb over layouts until the measured difficulty is the recipe's.
#pragma once

#include "level_generator/player.h"
#include "rules/mode.h"

#include <string>

namespace quarvel::levels {

struct Level {
    std::string levelCode;
    Line winningLine;
    /// Of the thoughtless player, in games played after the climb.
    double winRate = 0;
};

/// The result depends on the mode and the id alone.
Level makeLevel(rules::Mode mode, int id);

} // namespace quarvel::levels
