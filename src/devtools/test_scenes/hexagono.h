// The test scene "hexagono" (hexagon): a grid of numbered hexagons, searched for three in a row.
#pragma once

#include "engine/scene.h"

#include <vector>

namespace quarvel {

class Application;

/// Each cell's `myNumber`, by column from the left and then from the top.
using HexagonNumbers = std::vector<std::vector<int>>;

/// Whether three cells carry one number down a column, across the columns or along a diagonal of the indices.
bool hasThreeInARow(const HexagonNumbers& numbers);

class Hexagono : public Scene {
public:
    explicit Hexagono(Application& app);

private:
    void addCell(Vec2 center, Size size, int myNumber);
};

} // namespace quarvel
