// Points, rectangles and transforms in content units. y grows downwards; angles are clockwise degrees.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quarvel {

inline constexpr float pi = std::numbers::pi_v<float>;

constexpr float toRadians(float degrees) {
    return degrees * pi / 180;
}
constexpr float toDegrees(float radians) {
    return radians * 180 / pi;
}

struct Vec2 {
    float x = 0;
    float y = 0;

    float length() const { return std::sqrt(x * x + y * y); }
    Vec2 rotated(float degrees) const;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Vec2 operator/(Vec2 a, float divisor) { return {a.x / divisor, a.y / divisor}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

inline float distance(Vec2 a, Vec2 b) {
    return (a - b).length();
}

struct Size {
    float width = 0;
    float height = 0;

    static constexpr Size square(float side) { return {side, side}; }

    friend constexpr Size operator*(Size a, float factor) { return {a.width * factor, a.height * factor}; }
    friend constexpr bool operator==(Size, Size) = default;
};

struct Rect {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Rect fromCorner(Vec2 topLeft, Size size) {
        return {topLeft.x, topLeft.y, topLeft.x + size.width, topLeft.y + size.height};
    }
    static constexpr Rect around(Vec2 center, Size size) {
        return fromCorner({center.x - size.width / 2, center.y - size.height / 2}, size);
    }

    constexpr float width() const { return right - left; }
    constexpr float height() const { return bottom - top; }
    constexpr Size size() const { return {width(), height()}; }
    constexpr Vec2 topLeft() const { return {left, top}; }
    constexpr Vec2 center() const { return {(left + right) / 2, (top + bottom) / 2}; }
    constexpr bool isEmpty() const { return right <= left || bottom <= top; }

    constexpr bool contains(Vec2 p) const {
        return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
    }
    constexpr bool overlaps(const Rect& other) const { return !intersection(other).isEmpty(); }

    constexpr Rect intersection(const Rect& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    constexpr Rect united(const Rect& other) const {
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
    /// Larger by `margin` on every side; a negative margin makes it smaller.
    constexpr Rect grown(float margin) const {
        return {left - margin, top - margin, right + margin, bottom + margin};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// An affine map, given by where it takes the two unit vectors and the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales first, then rotates, then moves.
    static Transform from(Vec2 position, float degrees, Vec2 scale);

    constexpr Vec2 apply(Vec2 p) const { return origin + xAxis * p.x + yAxis * p.y; }
    /// The upright rectangle around the image of `rect`.
    Rect apply(const Rect& rect) const;

    /// For a map that flattens the plane, one that takes every point far out of sight.
    Transform inverse() const;

    /// The map that applies `inner` first.
    constexpr Transform operator*(const Transform& inner) const {
        return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
                apply(inner.origin)};
    }

    friend constexpr bool operator==(const Transform&, const Transform&) = default;
};

} // namespace quarvel
