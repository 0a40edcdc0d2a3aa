// Bodies that drift without gravity or friction and pass through each other.
#pragma once

#include "engine/display_object.h"

namespace quarvel {

/// A disc, and the push it is given. Physical values count 30 content units to the metre.
struct DriftingBody {
    float radius = 30;  ///< Content units.
    float density = 1;  ///< Kilograms a square metre.
    Vec2 linearImpulse; ///< Newton seconds, at the centre.
    /// Newton seconds at a lever of one content unit, clockwise.
    float angularImpulse = 0;
};

/// Lets the object fly and spin on from where it is, until it is removed or its animations are stopped.
Animation drift(DisplayObject& object, const DriftingBody& body);

} // namespace quarvel
