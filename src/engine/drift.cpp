/*
 * Turns a disc's impulses into a constant velocity and spin, which a frame callback adds to the
 * object's position and rotation.
 */
#include "engine/drift.h"

namespace quarvel {

Animation drift(DisplayObject& object, const DriftingBody& body) {
    constexpr float unitsPerMetre = 30;
    const float radius = body.radius / unitsPerMetre;
    // Radius and density must not be 0, as the mass divides below. The defaults give about 3.14,
    // so an impulse of 3.14 means 30 units a second.
    const float mass = body.density * pi * radius * radius;
    const float inertia = mass * radius * radius / 2;
    const Vec2 velocity = body.linearImpulse / mass * unitsPerMetre;
    const float spin = toDegrees(body.angularImpulse / unitsPerMetre / inertia);

    return object.animate().eachFrame([&object, velocity, spin](Duration elapsed) {
        const auto seconds = static_cast<float>(elapsed / 1s);
        object.setPosition(object.position() + velocity * seconds);
        object.setRotation(object.rotation() + spin * seconds);
    });
}

} // namespace quarvel
