/*
 * Checks curve sampling against exact points, and the arrowhead's travel against the stage's
 * clock.
 */
#include "board/curve_drawing.h"

#include "engine/stage_fixture.h"

namespace quarvel::curveDrawing {
namespace {

using CurveDrawing = StageFixture;

TEST_F(CurveDrawing, SamplesCurvesAndSpirals) {
    // Halfway along, a cubic Bézier weighs its points 1:3:3:1, so y is (300 + 300) / 8 = 75.
    EXPECT_EQ(renderPaths(2, {{{0, 0}, {0, 100}, {100, 100}, {100, 0}}}), (Path{{0, 0}, {50, 75}, {100, 0}}));
    const Path spiral = calcSpiralCoord(25, 10, pi / 50);
    EXPECT_NEAR(spiral.front().length(), 10, 1e-3);
    EXPECT_NEAR(distance(spiral.back(), {0, 50}), 0, 1e-3);
}

TEST_F(CurveDrawing, MovesAtTheFirstSegmentsSpeedOrEachSegmentInTheSameTime) {
    for (const bool constantRate : {true, false}) {
        Duration arrival{};
        const Duration start = stage.timeline().now();
        initArrowhead(root, {{0, 0}, {10, 0}, {10, 30}}, {100ms, constantRate, true}).call([&] {
            arrival = stage.timeline().now() - start;
        });
        const DisplayObject& arrow = *root.children().back();
        EXPECT_FLOAT_EQ(arrow.rotation(), 90);
        wait(1s);
        // The segments are 10 and 30 long. At a constant rate the second takes 300ms after the
        // first's 100ms; otherwise each takes 100ms.
        EXPECT_EQ(arrival, constantRate ? 400ms : 200ms);
        EXPECT_EQ(arrow.position(), (Vec2{10, 30}));
        EXPECT_FLOAT_EQ(arrow.rotation(), 180);
    }
}

} // namespace
} // namespace quarvel::curveDrawing
