// The test scene "Math_Formulas": three dots, and two formulas of plane geometry to try out on them.
#pragma once

#include "engine/scene.h"

namespace quarvel {

/// The point `d` from `a` in the direction of `b`, which must be another point.
Vec2 pointTowards(Vec2 a, Vec2 b, float d);

/// `point` turned clockwise about `center`.
Vec2 turnedAbout(Vec2 point, Vec2 center, float radians);

class MathFormulas : public Scene {
public:
    explicit MathFormulas(Stage& stage);
};

} // namespace quarvel
