/*
 * Draws a spiral by scheduling one flash of four dots for each step, 20 ms apart, with the dots a
 * quarter turn from each other about the screen's centre.
 */
#include "devtools/test_scenes/espiral.h"

#include "engine/shapes.h"
#include "engine/stage.h"

namespace quarvel {
namespace {

constexpr int dotsPerArm = 20;
constexpr float dotRadius = 2;
constexpr Duration dotInterval = 20ms;
constexpr Duration fadeTime = 100ms;

Vec2 polar(float radius, float radians) {
    return Vec2{std::cos(radians), std::sin(radians)} * radius;
}

} // namespace

Vec2 spiralPoint(int i) {
    constexpr float firstRadius = 10;
    constexpr float angleStep = pi / 50;
    const auto index = static_cast<float>(i);
    // Point 4 lies 10 * 2 = 20 from the centre, turned by 4 * 3.6 = 14.4 degrees.
    return polar(firstRadius * std::sqrt(index), index * angleStep);
}

Vec2 goldenSpiralPoint(int i, int count, float radius) {
    const float goldenAngle = pi * (3 - std::sqrt(5.0f));
    const auto index = static_cast<float>(i);
    // The root gives each point an equal share of the area: a quarter of the points lie within
    // half the radius. `count` must not be zero.
    return polar(radius * std::sqrt(index / static_cast<float>(count)), index * goldenAngle);
}

Espiral::Espiral(Stage& stage) : Scene(stage) {
    for (int i = 1; i <= dotsPerArm; ++i)
        after(dotInterval * (i - 1), [this, i] { flashDots(spiralPoint(i)); });
}

// The dots lie above all scenes, so the fade that brings this scene in does not hide them.
void Espiral::flashDots(Vec2 offset) {
    for (const float armDegrees : {0.0f, 90.0f, 180.0f, 270.0f}) {
        Circle& dot = stage().root().add<Circle>(dotRadius, colors::black);
        dot.setPosition(stage().screen().center() + offset.rotated(armDegrees));
        // A dot fades for as long as five steps take, so a short tail follows the newest dots.
        dot.animate().to({.alpha = 0}, fadeTime).thenRemove();
    }
}

} // namespace quarvel
