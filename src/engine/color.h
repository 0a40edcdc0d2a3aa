// A colour as fractions from 0 to 1.
#pragma once

#include <cstdint>

namespace quarvel {

struct Color {
    float red = 1;
    float green = 1;
    float blue = 1;
    float alpha = 1;

    /// From 0xRRGGBB.
    static constexpr Color rgb(std::uint32_t hex) {
        return {static_cast<float>((hex >> 16U) & 0xFFU) / 255, static_cast<float>((hex >> 8U) & 0xFFU) / 255,
                static_cast<float>(hex & 0xFFU) / 255};
    }

    constexpr Color withAlpha(float newAlpha) const { return {red, green, blue, newAlpha}; }

    friend constexpr bool operator==(const Color&, const Color&) = default;
};

namespace colors {
inline constexpr Color white{1, 1, 1};
inline constexpr Color black{0, 0, 0};
/// Draws nothing, but unlike an object at alpha 0 a transparent shape still takes touches.
inline constexpr Color transparent{0, 0, 0, 0};
} // namespace colors

} // namespace quarvel
