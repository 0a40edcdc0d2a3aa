// How the goals that a pair collects travel to the counter.
#pragma once

#include "board/hud/combo_badge.h"
#include "board/view/tile_view.h"

#include <functional>
#include <optional>

namespace quarvel {

struct CollectionStyle {
    /// Nothing for no combo and streak badges.
    std::optional<ComboStyle> combo = ComboStyle{};
    /// Moves a goal's picture from its tile to the layer that it flies in.
    std::function<Image&(TileView& tile, Group& layer)> lift = &TileView::takeGoal;
    /// From one take-off to the next.
    Duration stagger = 200ms;
    /// Whether a goal turns with its path.
    bool rotates = false;
    /// A landing that leaves more goals than this in the air makes the player wait.
    int goalsNotAwaited = 1;
    /// Marks the last landing.
    void (*burst)(Group& layer, Vec2 counter) = nullptr;
};

} // namespace quarvel
