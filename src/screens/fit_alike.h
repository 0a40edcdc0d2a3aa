// Gives labels that belong together one font size.
#pragma once

#include "engine/text.h"

#include <span>

namespace quarvel {

/// Shrinks the label of the most bytes from `fullSize` until it fits the room's width; the others follow it.
void fitAlike(std::span<Text* const> labels, float fullSize, const TextRoom& room);

} // namespace quarvel
