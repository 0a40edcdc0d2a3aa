// Gives labels that belong together one font size.
#pragma once

#include "engine/text.h"

#include <span>

namespace quarvel {

/// Shrinks the labels from `fullSize` until that of the most bytes fits the room's width, and no other passes
/// it by more than a twentieth.
void fitAlike(std::span<Text* const> labels, float fullSize, const TextRoom& room);

} // namespace quarvel
