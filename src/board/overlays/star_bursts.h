// The bursts that mark a collected goal's landing on the counter. Each cleans up after itself.
#pragma once

#include "engine/group.h"

namespace quarvel::popupModule {

/// Four spiral arms of coloured dots, for fruits.
void starFruitAnim(Group& parent, Vec2 center);

/// A glow and eight small stars, for gems.
void starDiamondAnimation(Group& parent, Vec2 center);

} // namespace quarvel::popupModule
