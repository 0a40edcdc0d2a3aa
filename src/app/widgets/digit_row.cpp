/*
 * Writes a number as a row of digit pictures centred on the group's origin, one image for each
 * decimal digit.
 */
#include "app/widgets/digit_row.h"

#include "engine/image.h"

#include <string>

namespace quarvel {

DigitRow::DigitRow(Stage& stage, int number, const DigitStyle& style) : Group(stage) {
    const std::string digits = std::to_string(std::max(number, 0));
    const float span = style.pitch * static_cast<float>(digits.size() - 1);
    setSize({span + style.size.width, style.size.height});
    // Three digits at a pitch of 17 span 34 between the outer centres, which puts them at -17, 0
    // and 17.
    float x = -span / 2;
    for (const char digit : digits) {
        add<Image>(std::string(style.filePrefix) + digit + ".png", style.size).setX(x);
        x += style.pitch;
    }
}

} // namespace quarvel
