// The badge for a pair that collects several goals, or collects again.
#pragma once

#include "board/play_layout.h"
#include "engine/group.h"
#include "rules/moves.h"

namespace quarvel {

/// Shows nothing for a move that has earned neither. The badge removes itself. `first` and `second` are the
/// centres of the pair's tiles in tap order.
void showComboBadge(Group& layer, const PlayLayout& layout, const rules::Move& move, Vec2 first, Vec2 second);

} // namespace quarvel
