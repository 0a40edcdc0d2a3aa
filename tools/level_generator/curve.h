// The measured difficulty of a whole mode: what it must meet, and a table of it.
#pragma once

#include "level_generator/tuning.h"

#include <string>
#include <vector>

namespace quarvel::levels {

/// A mode's levels in id order.
using LevelList = std::vector<Level>;

/// One line for each level that is too easy or too hard for its place.
std::vector<std::string> findCurveFaults(rules::Mode mode, const LevelList& levels);

/// A Markdown table of the mean, lowest and highest win rate of every twenty levels.
std::string curveTable(const rules::PerMode<LevelList>& levels);

} // namespace quarvel::levels
