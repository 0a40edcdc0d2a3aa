// The plane scene's board frame: three thin strips at the top and the sides.
#pragma once

#include "board/play_layout.h"
#include "engine/group.h"

namespace quarvel {

void addFrameStrips(Group& layer, const PlayLayout& layout);

} // namespace quarvel
