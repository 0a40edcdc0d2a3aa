// The test scene "espiral" (spiral): four arms of dots that flash outwards from the centre.
#pragma once

#include "engine/scene.h"

namespace quarvel {

/// Point `i` (from 1) of the spiral that the scene draws, from its centre.
Vec2 spiralPoint(int i);

/// Point `i` of `count` that fill a disc evenly, like a sunflower's seeds; an alternative to spiralPoint().
Vec2 goldenSpiralPoint(int i, int count, float radius);

class Espiral : public Scene {
public:
    explicit Espiral(Stage& stage);

private:
    void flashDots(Vec2 offset);
};

} // namespace quarvel
