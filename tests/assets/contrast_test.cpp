/*
 * Measures how well text stands out from the pictures it is drawn on and demands a ratio of at
 * least 4.5 at every sampled point. For each surface worstContrast loads the picture, walks a grid
 * over the part that text may cover and keeps the lowest result of contrast. That function first
 * lays the pixel over light wood, then the text over the result, and compares their luminance. A
 * surface is a whole picture or, if it names a sheet, one frame of it.
 */
#include "app/sheets.h"
#include "picture_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace quarvel {
namespace {

using Rgb = std::array<double, 3>;

// The lightest dark text and the darkest light text of the palette.
constexpr Rgb darkText{105, 16, 10};
constexpr Rgb lightText{255, 218, 141};
/// What a translucent surface is taken to lie on: the lightest wood under any of them.
constexpr Rgb lightWood{255, 231, 176};

/// The part of a surface that text may cover, as fractions of its size left free at each side.
struct Margins {
    double left;
    double right;
    double vertical;
};
// Leaves the middle 76% of the width and 36% of the height to a label; a page gets 74% of the
// height.
constexpr Margins label{0.12, 0.12, 0.32};
constexpr Margins page{0.12, 0.12, 0.13};

// Without a sheet, name is a file in assets/img. With one, the sheet supplies the file and name
// serves just to tell failures apart.
struct Surface {
    std::string name;
    Rgb text;
    Margins margins;
    const ImageSheet* sheet = nullptr;
    int frame = 0;
    double alpha = 1;
    /// Text drawn translucent takes on some of the surface under it.
    double textAlpha = 1;
};

// Relative luminance as WCAG defines it, from 0 for black to 1 for white. The sRGB bytes must be
// made linear before they are weighted.
double luminance(const Rgb& colour) {
    const auto linear = [](double byte) {
        const double value = byte / 255;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour[0]) + 0.7152 * linear(colour[1]) + 0.0722 * linear(colour[2]);
}

double contrast(const Surface& surface, PictureFile::Pixel pixel) {
    // The surface's own alpha and the pixel's multiply: 0.8 with a pixel alpha of 255 covers 0.8
    // of the wood, and a pixel alpha of 0 leaves bare wood.
    const double cover = surface.alpha * pixel[3] / 255;
    Rgb seen{};
    for (std::size_t i = 0; i < seen.size(); ++i)
        seen[i] = std::lerp(lightWood[i], static_cast<double>(pixel[i]), cover);
    // With textAlpha 1 this is the plain text colour; with 0.65 it takes 35% from the surface
    // beneath.
    Rgb text{};
    for (std::size_t i = 0; i < text.size(); ++i)
        text[i] = std::lerp(seen[i], surface.text[i], surface.textAlpha);
    const double ratio = (luminance(seen) + 0.05) / (luminance(text) + 0.05);
    // The inverse covers light text on a dark surface, so that 0.2 counts as 5 and both kinds
    // share one limit.
    return std::max(ratio, 1 / ratio);
}

double worstContrast(const Surface& surface) {
    // A picture that cannot be loaded has no pixels, so the first at() throws and the test fails
    // instead of passing unseen.
    const PictureFile file(surface.sheet ? std::string(surface.sheet->file) : "assets/img/" + surface.name);
    const FrameRect area =
        surface.sheet ? surface.sheet->frame(surface.frame) : FrameRect{0, 0, file.width(), file.height()};
    constexpr int steps = 100;
    const Margins margins = surface.margins;
    // The highest ratio there is, white against black: 1.05 / 0.05. Any sample can only lower it.
    double worst = 21;
    for (int row = 0; row <= steps; ++row) {
        for (int column = 0; column <= steps; ++column) {
            // For a label x runs from 0.12 to 0.88, which in a frame 200 wide starts at pixel 24.
            // The right and vertical margins must stay above 0: at x = 1 the pixel would lie just
            // past the frame.
            const double x = std::lerp(margins.left, 1 - margins.right, 1.0 * column / steps);
            const double y = std::lerp(margins.vertical, 1 - margins.vertical, 1.0 * row / steps);
            const auto pixel = file.at(area.x + static_cast<int>(x * area.width),
                                       area.y + static_cast<int>(y * area.height));
            worst = std::min(worst, contrast(surface, pixel));
        }
    }
    return worst;
}

TEST(Pictures, TextIsLegibleOnEverySurface) {
    // Where alpha is given, it is the opacity that the surface is drawn with, on top of any
    // transparency in the picture.
    const Surface surfaces[] = {
        {"background.jpg", darkText, {0.01, 0.01, 0.01}},
        {"marcoBig.png", darkText, page},
        // The first-level tip lies on the board's empty rows.
        {.name = "marcoBig.png", .text = darkText, .margins = {0.1, 0.1, 0.3}, .textAlpha = 0.65},
        {"settPopup2.png", darkText, page},
        {"popup1.png", darkText, page},
        {"popup2.png", darkText, page},
        {"dailyBlock.png", darkText, page},
        {"gemTable.png", darkText, page},
        {"playNextLevelBttn.png", darkText, label},
        {"rate button", darkText, label, &globalSheet, GlobalFrame::rateButton},
        {"tutorial button", darkText, label, &globalSheet, GlobalFrame::tutorialButton},
        {"row button", darkText, label, &globalSheet, GlobalFrame::rowButton},
        {"wide button", darkText, label, &globalSheet, GlobalFrame::wideButton},
        {"video button", darkText, {0.6, 0.2, 0.3}, &globalSheet, GlobalFrame::skinVideo},
        {"calendar's play button", darkText, label, &calendarSheet, CalendarFrame::play},
        {"submitBttn.png", darkText, label},
        {"tableBttnsUp.png", lightText, page},
        {"tableBttn.png", lightText, page},
        {"dailyBttn.png", lightText, label},
        {"secretBttn3.png", lightText, {0.24, 0.24, 0.32}},
        {"playNextLevelBttn4.png", lightText, label},
        {"todayRect2.png", lightText, label},
        {.name = "backScore2048.png", .text = lightText, .margins = page, .alpha = 0.8},
        {"backDiamond.png", lightText, label},
        {.name = "backGem.png", .text = lightText, .margins = label, .alpha = 0.7},
        {"mode button", lightText, {0.3, 0.1, 0.32}, &globalSheet, GlobalFrame::modeButton},
        {"notice", lightText, page, &globalSheet, GlobalFrame::noticePanel, 0.95},
        {"inner panel", lightText, page, &globalSheet, GlobalFrame::innerPanel, 0.65},
        {"tall inner panel", lightText, page, &globalSheet, GlobalFrame::tallInnerPanel, 0.65},
        {"selected tab", lightText, label, &modeBttnSheet, ModeTabFrame::selected},
        {"unselected tab", lightText, label, &modeBttnSheet, ModeTabFrame::unselected},
    };
    // 4.5 is the WCAG AA minimum for text of normal size. EXPECT lets the loop run on, so one run
    // names every surface that falls short.
    for (const Surface& surface : surfaces)
        EXPECT_GE(worstContrast(surface), 4.5) << surface.name;
}

} // namespace
} // namespace quarvel
