/*
 * Shows a badge as one chain of animation: it rises for 200 ms, rests for 300 ms and shrinks
 * towards its target for another 300 ms.
 */
#include "board/view/points_badge.h"

#include "app/sheets.h"
#include "engine/image.h"
#include "rules/moves.h"

namespace quarvel {

void showPointsBadge(Group& layer, const PointsBadge& badge, Callback onArrival) {
    const Size size = Size{95, 48} * badge.scale;
    const int frame = badge.points == rules::pathPoints ? GlobalFrame::points4 : GlobalFrame::points1;
    // Keeps half a badge free at both sides: at scale 1 in an area from 0 to 400, a centre of 10
    // becomes 47.5. The area must be at least as wide as the badge, or std::clamp is undefined.
    const float x =
        std::clamp(badge.tileCenter.x, badge.area.left + size.width / 2, badge.area.right - size.width / 2);
    const Vec2 risen{x, badge.tileCenter.y - 0.9f * badge.tileSize};
    const Vec2 target = badge.target.value_or(risen);

    Image& image = layer.add<Image>(globalSheet, frame, size);
    image.setPosition({x, badge.tileCenter.y});
    image.setScale(0.01f);
    image.animate()
        .to({.y = risen.y, .scale = 1}, 200ms, ease::outCubic)
        .wait(300ms)
        .to({.x = target.x, .y = target.y, .scale = 0.05f}, 300ms, ease::inCubic)
        .call(std::move(onArrival))
        .thenRemove();
}

} // namespace quarvel
