/*
 * Does the trigonometry and matrix work for building, applying and inverting transforms.
 */
#include "engine/geometry.h"

namespace quarvel {

Vec2 Vec2::rotated(float degrees) const {
    const float cosine = std::cos(toRadians(degrees));
    const float sine = std::sin(toRadians(degrees));
    return {x * cosine - y * sine, x * sine + y * cosine};
}

Transform Transform::from(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 right = degrees == 0 ? Vec2{1, 0} : Vec2{1, 0}.rotated(degrees);
    const Vec2 down{-right.y, right.x};
    return {right * scale.x, down * scale.y, position};
}

Rect Transform::apply(const Rect& rect) const {
    // Absolute values keep the extent positive whichever way the axes point: 40 by 20 turned by 90
    // degrees becomes 20 by 40.
    const Size extent{std::abs(xAxis.x) * rect.width() + std::abs(yAxis.x) * rect.height(),
                      std::abs(xAxis.y) * rect.width() + std::abs(yAxis.y) * rect.height()};
    return Rect::around(apply(rect.center()), extent);
}

Transform Transform::inverse() const {
    constexpr float farAway = 1e9f;
    const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
    if (determinant == 0)
        return {{}, {}, {farAway, farAway}};
    Transform result{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // The result's origin is still zero here, so apply() uses the inverted axes alone; negated,
    // this takes the old origin back to (0, 0).
    result.origin = result.apply(origin) * -1;
    return result;
}

} // namespace quarvel
