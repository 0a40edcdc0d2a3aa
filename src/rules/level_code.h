// The level string, the one textual form of a board.
#pragma once

#include "rules/result.h"
#include "rules/tile.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quarvel::rules {

// A level string is `cells`, `cells|hidden`, `cells||former` or `cells|hidden|former`. The cells
// stand in reading order: a digit, a goal letter, '?' for a locked tile or '0' for a cleared one.
// `hidden` holds the digit behind each '?', `former` the symbol that each '0' once showed.

inline constexpr char lockedMark = '?';
inline constexpr char clearedMark = '0';
inline constexpr char sectionMark = '|';

/// The tiles of a level string in reading order, at least one of them not cleared.
Result<std::vector<Tile>> readLevelCode(std::string_view levelCode);

std::string writeLevelCode(std::span<const Tile> tiles);

} // namespace quarvel::rules
