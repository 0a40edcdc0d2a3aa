/*
 * Turns a move's result into a short-lived badge: it settles on a combo or a streak, stacks two
 * pictures in a group above the second tile, and lets the animation chain remove that group at its
 * end.
 */
#include "board/hud/combo_badge.h"

#include "engine/image.h"

#include <fmt/core.h>

namespace quarvel {

void showComboBadge(Group& layer, const PlayLayout& layout, const ComboStyle& style, const rules::Move& move,
                    Vec2 first, Vec2 second) {
    constexpr Size fullSize{154, 55};
    constexpr int highestNumber = 20;

    const int goals = static_cast<int>(move.collected.size());
    const bool isCombo = goals > 1;
    // Several goals outrank a streak: 3 goals show 3x as a combo, while one goal with a streak of
    // 2 shows 2x as a streak. A count of 25 is shown as 20.
    const int number = std::min(isCombo ? goals : move.streak, highestNumber);
    if (number <= 1)
        return;

    const Size size = fullSize * layout.pick(1.0f, 0.8f);
    Group& badge = layer.add<Group>();
    badge.add<Image>(isCombo ? "assets/img/comboObj.png" : "assets/img/streakObj.png", size);
    badge.add<Image>(fmt::format("assets/img/{}x.png", number), size);
    // Centred between the two tiles but kept off the sides: with the visible area starting at 0
    // and an edge distance of 82, a middle of 40 becomes 82.
    badge.setPosition({std::clamp((first.x + second.x) / 2, layout.visible.left + style.edgeDistance,
                                  layout.visible.right - style.edgeDistance),
                       second.y - 0.9f * layout.grid.tileSize});
    badge.setScale(0.1f);
    badge.animate()
        .to({.scale = 1}, 200ms, ease::outBack)
        .to({.y = badge.y() - 20}, style.riseTime, ease::outCubic)
        .wait(style.restTime)
        .to({.scale = 0.01f}, 200ms, ease::inBack)
        .thenRemove();
}

} // namespace quarvel
