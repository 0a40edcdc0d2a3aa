// The record of a 2048 game, kept as JSON text in the preference `dosMil48`.
#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace quarvel::rules {

inline constexpr int gridSide = 4;
inline constexpr int gridCells = gridSide * gridSide;
inline constexpr int goalTile = 2048;

/// The tiles' values in reading order, 0 for an empty cell.
using GridValues = std::array<int, gridCells>;

/// Whether the grid is full and has no equal neighbours.
bool isBoardStuck(const GridValues& values);

struct GameData {
    int score = 0;
    int bestScore = 0;
    std::chrono::seconds playTime{0};
    int playMoves = 0;
    /// "The game": the stored grid, which can be played on. Without one only `bestScore` counts.
    std::optional<GridValues> partida;

    bool operator==(const GameData&) const = default;
};

/// Of a malformed record, or one whose game is over, only the best score is kept, if that can be read.
GameData readGameData(std::string_view json);
std::string writeGameData(const GameData& record);

} // namespace quarvel::rules
