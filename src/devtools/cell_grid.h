// Where the level tools put cells: nine to a row and touching, counted from 0 in reading order.
#pragma once

#include "engine/geometry.h"

#include <cstddef>

namespace quarvel {

inline constexpr std::size_t gridColumns = 9;

constexpr float gridRows(std::size_t cellCount) {
    const std::size_t rows = (cellCount + gridColumns - 1) / gridColumns;
    return static_cast<float>(rows);
}

/// From the top left of the grid.
constexpr Vec2 cellCenter(std::size_t cell, float side) {
    const std::size_t row = cell / gridColumns;
    return Vec2{static_cast<float>(cell % gridColumns) + 0.5f, static_cast<float>(row) + 0.5f} * side;
}

} // namespace quarvel
