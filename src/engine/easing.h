// Easing curves: each maps a tween's progress, 0 to 1, to the share of the way it has covered.
#pragma once

#include "engine/geometry.h"

#include <cmath>

namespace quarvel {

using Easing = float (*)(float progress);

namespace ease {

/// The curve that ends the way `in` begins.
template <Easing in>
float reversed(float t) {
    return 1 - in(1 - t);
}

/// `in` for the first half, its reverse for the second.
template <Easing in>
float symmetric(float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

/// Backs away before it sets off; an overshoot of 1.70158 makes that a tenth of the way.
inline float backing(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

inline float linear(float t) {
    return t;
}
inline float inQuad(float t) {
    return t * t;
}
inline float inCubic(float t) {
    return t * t * t;
}
inline float inQuart(float t) {
    return t * t * t * t;
}
inline float inSine(float t) {
    return 1 - std::cos(t * pi / 2);
}
inline float inBack(float t) {
    return backing(t, 1.70158f);
}
/// Backs away far enough that it is still a tenth of the way when squeezed into half a curve.
inline float inBackHalf(float t) {
    return backing(t, 2.59491f);
}

inline constexpr Easing outQuad = reversed<inQuad>;
inline constexpr Easing outCubic = reversed<inCubic>;
inline constexpr Easing outQuart = reversed<inQuart>;
inline constexpr Easing outBack = reversed<inBack>;
inline constexpr Easing inOutCubic = symmetric<inCubic>;
inline constexpr Easing inOutBack = symmetric<inBackHalf>;

} // namespace ease
} // namespace quarvel
