/*
 * Marks two points and a third at a given distance between them, worked out by scaling the vector
 * that joins them.
 */
#include "devtools/test_scenes/math_formulas.h"

#include "engine/shapes.h"
#include "engine/stage.h"

namespace quarvel {
namespace {

constexpr float dotRadius = 4;
constexpr Color green{0, 1, 0};
constexpr Color red{1, 0, 0};
constexpr Vec2 fromAToB{0, -200};
/// How far the red dot lies from A on the way to B.
constexpr float redDotDistance = 75;

} // namespace

Vec2 pointTowards(Vec2 a, Vec2 b, float d) {
    // With B 200 above A and `d` 75, the vector (0, -200) is scaled by 0.375 to (0, -75).
    return a + (b - a) * (d / distance(a, b));
}

Vec2 turnedAbout(Vec2 point, Vec2 center, float radians) {
    // The offset from the centre is what turns; rotated() takes degrees.
    return center + (point - center).rotated(toDegrees(radians));
}

MathFormulas::MathFormulas(Stage& stage) : Scene(stage) {
    const Vec2 a = stage.screen().center();
    const Vec2 b = a + fromAToB;
    add<Circle>(dotRadius, green).setPosition(a);
    add<Circle>(dotRadius, green).setPosition(b);
    add<Circle>(dotRadius, red).setPosition(pointTowards(a, b, redDotDistance));
}

} // namespace quarvel
