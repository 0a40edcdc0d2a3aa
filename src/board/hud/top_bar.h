// The top bar of the play scene: its three buttons and the counter of goals.
#pragma once

#include "app/widgets/header_bar.h"
#include "board/hud/goal_counter.h"

namespace quarvel {

struct TopBar : Group {
    TopBar(Application& app, const PlayLayout& layout, const GoalPlate& plate);

    HeaderBar& header;
    TouchButton& settings;
    TouchButton& skins;
    TouchButton& help;
    GoalCounter& goals;
};

} // namespace quarvel
