// A number written with pictures of digits.
#pragma once

#include "engine/group.h"

#include <string_view>

namespace quarvel {

struct DigitStyle {
    /// A digit's file is this, the digit and ".png".
    std::string_view filePrefix;
    Size size;
    /// From one digit's centre to the next.
    float pitch;

    /// The golden digits of a win.
    static constexpr DigitStyle big(float scale = 1) {
        return {"assets/img/big", Size{28, 37} * scale, 28 * scale - 2};
    }
    static constexpr DigitStyle small() { return {"assets/img/", {17, 25}, 17}; }
};

/// Placed by its centre.
class DigitRow : public Group {
public:
    /// A number below 0 is written as 0.
    DigitRow(Stage& stage, int number, const DigitStyle& style);
};

} // namespace quarvel
