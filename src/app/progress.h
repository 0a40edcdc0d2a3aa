// How far the player has come in each mode.
#pragma once

#include "rules/mode.h"

namespace quarvel {

/// The level number at which the Dynamic mode has no board left.
inline constexpr int lastDynamicLevel = rules::levelCount(rules::Mode::dynamic) + 1;

struct Progress {
    /// The level being played.
    rules::PerMode<int> lastLevel = rules::PerMode<int>::filled(1);
    /// The running score, and the highest it has been.
    rules::PerMode<int> score;
    rules::PerMode<int> bestScore;
    /// The part of the running score that was made in this level.
    rules::PerMode<int> levelScore;
    /// The gem that the daily challenge awards now, from 1.
    int gemIndex = 1;

    bool operator==(const Progress&) const = default;
};

} // namespace quarvel
