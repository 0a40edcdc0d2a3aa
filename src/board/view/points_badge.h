// The "+1" or "+4" that rises from a removed tile.
#pragma once

#include "engine/group.h"

#include <optional>

namespace quarvel {

/// Points are on the stage.
struct PointsBadge {
    static constexpr float landscapeScale = 0.65f;

    int points = 1;
    Vec2 tileCenter;
    float tileSize = 0;
    float scale = 1;
    /// What the badge is moved into when it would stick out at a side.
    Rect area;
    /// Where it flies while it shrinks; without one it shrinks where it stands.
    std::optional<Vec2> target;
};

/// The badge removes itself; `onArrival` runs just before that. The layer must lie at the stage's origin.
void showPointsBadge(Group& layer, const PointsBadge& badge, Callback onArrival = {});

} // namespace quarvel
