// The one layout that the scenes from before locked tiles have for every shape of screen.
#pragma once

#include "board/play_layout.h"

namespace quarvel {

PlayLayout earlyLayout(const ScreenMetrics& screen);

/// For the win sequence. On a landscape screen its lines and its button would end up below the screen, so
/// there they are small and start higher.
PlayLayout winLayout(PlayLayout layout);

} // namespace quarvel
