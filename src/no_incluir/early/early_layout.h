// The one layout that the scenes from before locked tiles have for every shape of screen.
#pragma once

#include "board/play_layout.h"

namespace quarvel {

PlayLayout earlyLayout(const ScreenMetrics& screen);

} // namespace quarvel
