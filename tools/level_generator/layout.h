// Random boards that follow a recipe and show no pattern.
#pragma once

#include "level_generator/recipe.h"
#include "rules/tile.h"

#include <vector>

namespace quarvel::levels {

/// A fresh board's tiles in reading order.
using Layout = std::vector<rules::Tile>;

Layout randomLayout(const Recipe& recipe, rules::Random& random);

/// The layout with a few digits changed or tiles moved.
Layout varyLayout(const Layout& layout, const Recipe& recipe, rules::Random& random);

} // namespace quarvel::levels
