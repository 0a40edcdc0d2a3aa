// The badge for a pair that collects several goals, or collects again.
#pragma once

#include "board/play_layout.h"
#include "engine/group.h"
#include "rules/moves.h"

namespace quarvel {

struct ComboStyle {
    /// The least distance from the badge's centre to a side of the screen.
    float edgeDistance = 82;
    Duration riseTime = 400ms;
    Duration restTime = 150ms;
};

/// Shows nothing for a move that has earned neither. The badge removes itself. `first` and `second` are the
/// centres of the pair's tiles in tap order.
void showComboBadge(Group& layer, const PlayLayout& layout, const ComboStyle& style, const rules::Move& move,
                    Vec2 first, Vec2 second);

} // namespace quarvel
