#include "board/play/goal_flight.h"

namespace quarvel {
namespace {

/// The curve whose handles are `reach` of the straight way, turned by `degrees` to the same side.
curveDrawing::Path curve(Vec2 from, Vec2 to, int segments, float reach, float degrees) {
    const Vec2 way = (to - from) * reach;
    return curveDrawing::renderPaths(segments,
                                     {from, from + way.rotated(degrees), to - way.rotated(-degrees), to});
}

} // namespace

GoalFlight GoalFlight::plan(Vec2 from, Vec2 counter, rules::Random& random) {
    constexpr float swingDistance = 80;
    const Duration straightTime = 1ms * distance(from, counter);
    if (from.x - counter.x >= swingDistance) {
        constexpr int segments = 30;
        const float side = random.below(2) == 0 ? -1 : 1;
        return {curve(from, counter, segments, 1.2f, 20 * side), 1.5 * straightTime / segments};
    }
    constexpr int segments = 20;
    return {curve(from, counter, segments, 0.5f, 30), std::max<Duration>(straightTime / segments, 20ms)};
}

} // namespace quarvel
