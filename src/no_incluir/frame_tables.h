// The frame tables that were written out for the image sheets, each on its own. No scene draws with them:
// the live sheets are in app/sheets.h.
#pragma once

#include "engine/image_sheet.h"

#include <array>

namespace quarvel {

// One image sheet with its size in pixels and its frames, each given as left, top, width and
// height. A frame is known only by its position in the array, so reordering a table changes which
// picture an index stands for.
struct FrameTable {
    std::string_view module;
    // Width and height cover the whole sheet, and a frame must end inside them. In the calendar
    // sheet the rightmost frames end at 855 + 120 = 975 of 976.
    int width = 0;
    int height = 0;
    // Only a view: the array behind it must outlive the table. The arrays below are constants at
    // namespace scope, so they last for the whole run.
    std::span<const FrameRect> frames;
};

namespace frameTables {

// clang-format off
inline constexpr FrameRect tiles2048[]{
    {0, 170, 170, 170}, {170, 340, 170, 170}, {170, 510, 170, 170}, {340, 0, 170, 170},
    {0, 340, 170, 170}, {0, 510, 170, 170}, {170, 0, 170, 170}, {340, 170, 170, 170},
    {340, 340, 170, 170}, {0, 0, 170, 170}, {170, 170, 170, 170},
};
// Three columns and four rows of 160 by 161 fill the sheet without gaps. The order is not the
// reading order: after the first two frames of the top row come the third and fourth rows, then
// the top right frame as index 8, and the second row last.
inline constexpr FrameRect buttons[]{
    {0, 0, 160, 161}, {160, 0, 160, 161}, {0, 322, 160, 161}, {160, 322, 160, 161},
    {320, 322, 160, 161}, {0, 483, 160, 161}, {160, 483, 160, 161}, {320, 483, 160, 161},
    {320, 0, 160, 161}, {0, 161, 160, 161}, {160, 161, 160, 161}, {320, 161, 160, 161},
};
// The first 32 frames are four rows of eight, with 122 from one to the next: index 9 is in column
// 1 of row 1, at 1 + 122 = 123 both ways. From index 32 on the sizes vary and the order jumps: 38
// and 39 lie between 32 and 33 in the picture.
inline constexpr FrameRect calendar[]{
    {1, 1, 120, 120}, {123, 1, 120, 120}, {245, 1, 120, 120}, {367, 1, 120, 120},
    {489, 1, 120, 120}, {611, 1, 120, 120}, {733, 1, 120, 120}, {855, 1, 120, 120},
    {1, 123, 120, 120}, {123, 123, 120, 120}, {245, 123, 120, 120}, {367, 123, 120, 120},
    {489, 123, 120, 120}, {611, 123, 120, 120}, {733, 123, 120, 120}, {855, 123, 120, 120},
    {1, 245, 120, 120}, {123, 245, 120, 120}, {245, 245, 120, 120}, {367, 245, 120, 120},
    {489, 245, 120, 120}, {611, 245, 120, 120}, {733, 245, 120, 120}, {855, 245, 120, 120},
    {1, 367, 120, 120}, {123, 367, 120, 120}, {245, 367, 120, 120}, {367, 367, 120, 120},
    {489, 367, 120, 120}, {611, 367, 120, 120}, {733, 367, 120, 120}, {855, 367, 120, 120},
    {1, 489, 120, 120}, {367, 489, 140, 140}, {509, 489, 140, 140}, {1, 631, 628, 120},
    {1, 753, 800, 120}, {1, 875, 850, 12}, {123, 489, 120, 120}, {245, 489, 120, 120},
};
// The sheet is one row of four, but index 0 is its right end at 480, and indices 1 to 3 are at 0,
// 320 and 160.
inline constexpr FrameRect code[]{
    {480, 0, 160, 160}, {0, 0, 160, 160}, {320, 0, 160, 160}, {160, 0, 160, 160},
};
// Six columns and five rows of 75 without gaps, in reading order. Index 20 is in column 20 % 6 = 2
// and row 20 / 6 = 3, so it starts at 150, 225.
inline constexpr FrameRect confetti[]{
    {0, 0, 75, 75}, {75, 0, 75, 75}, {150, 0, 75, 75}, {225, 0, 75, 75},
    {300, 0, 75, 75}, {375, 0, 75, 75}, {0, 75, 75, 75}, {75, 75, 75, 75},
    {150, 75, 75, 75}, {225, 75, 75, 75}, {300, 75, 75, 75}, {375, 75, 75, 75},
    {0, 150, 75, 75}, {75, 150, 75, 75}, {150, 150, 75, 75}, {225, 150, 75, 75},
    {300, 150, 75, 75}, {375, 150, 75, 75}, {0, 225, 75, 75}, {75, 225, 75, 75},
    {150, 225, 75, 75}, {225, 225, 75, 75}, {300, 225, 75, 75}, {375, 225, 75, 75},
    {0, 300, 75, 75}, {75, 300, 75, 75}, {150, 300, 75, 75}, {225, 300, 75, 75},
    {300, 300, 75, 75}, {375, 300, 75, 75},
};
/// In the picture's reading order, not in the live sheet's.
inline constexpr FrameRect global[]{
    {1, 1, 70, 70}, {73, 1, 70, 70}, {145, 1, 76, 76}, {223, 1, 190, 96},
    {415, 1, 190, 96}, {607, 1, 190, 96}, {799, 1, 190, 96}, {991, 1, 190, 96},
    {1183, 1, 100, 100}, {1285, 1, 100, 100}, {1387, 1, 100, 100}, {1489, 1, 100, 100},
    {1591, 1, 234, 100}, {1827, 1, 140, 140}, {1, 143, 206, 104}, {209, 143, 234, 100},
    {445, 143, 206, 104}, {653, 143, 216, 112}, {871, 143, 309, 122}, {1182, 143, 140, 140},
    {1324, 143, 355, 140}, {1681, 143, 140, 140}, {1823, 143, 140, 140}, {1, 285, 140, 140},
    {143, 285, 273, 140}, {418, 285, 140, 140}, {560, 285, 273, 140}, {835, 285, 140, 140},
    {977, 285, 140, 140}, {1119, 285, 520, 140}, {1641, 285, 140, 140}, {1783, 285, 140, 140},
    {1, 427, 251, 140}, {254, 427, 520, 140}, {776, 427, 155, 155}, {933, 427, 155, 155},
    {1090, 427, 161, 160}, {1253, 427, 161, 160}, {1416, 427, 540, 160}, {1, 589, 300, 300},
    {303, 589, 1000, 279}, {1305, 589, 460, 460}, {1, 1051, 668, 684}, {671, 1051, 668, 785},
};
// Two squares side by side that fill the sheet of 280 by 140.
inline constexpr FrameRect sound[]{
    {0, 0, 140, 140}, {140, 0, 140, 140},
};
// One row of seven with a border of 1 and gaps of 2, so index i starts at 1 + 62 * i. The last
// starts at 373 and ends at 433 of 434.
inline constexpr FrameRect hints[]{
    {1, 1, 60, 60}, {63, 1, 60, 60}, {125, 1, 60, 60}, {187, 1, 60, 60},
    {249, 1, 60, 60}, {311, 1, 60, 60}, {373, 1, 60, 60},
};
/// In the picture's reading order, not in the live sheet's.
inline constexpr FrameRect keyNumbers[]{
    {1, 1, 100, 100}, {103, 1, 100, 100}, {205, 1, 100, 100}, {307, 1, 100, 100},
};
// The right half of the picture comes first: index 0 starts at 403 and index 1 at 1.
inline constexpr FrameRect modeButtons[]{
    {403, 1, 400, 129}, {1, 1, 400, 129},
};
// Two rows of nine, 142 apart, in a mixed order. Index 0 is the top left frame, 1 to 8 are the
// lower row from its second column, 9 to 16 the upper row from its second column, and 17 is the
// lower left frame. `numeros5` has the same grid in reading order, so the indices of the two can't
// be exchanged: index 1 is in the lower row here and in the upper row there.
inline constexpr FrameRect numeros1[]{
    {1, 1, 140, 140}, {143, 143, 140, 140}, {285, 143, 140, 140}, {427, 143, 140, 140},
    {569, 143, 140, 140}, {711, 143, 140, 140}, {853, 143, 140, 140}, {995, 143, 140, 140},
    {1137, 143, 140, 140}, {143, 1, 140, 140}, {285, 1, 140, 140}, {427, 1, 140, 140},
    {569, 1, 140, 140}, {711, 1, 140, 140}, {853, 1, 140, 140}, {995, 1, 140, 140},
    {1137, 1, 140, 140}, {1, 143, 140, 140},
};
/// In the picture's reading order, not in the live sheet's.
inline constexpr FrameRect numeros5[]{
    {1, 1, 140, 140}, {143, 1, 140, 140}, {285, 1, 140, 140}, {427, 1, 140, 140},
    {569, 1, 140, 140}, {711, 1, 140, 140}, {853, 1, 140, 140}, {995, 1, 140, 140},
    {1137, 1, 140, 140}, {1, 143, 140, 140}, {143, 143, 140, 140}, {285, 143, 140, 140},
    {427, 143, 140, 140}, {569, 143, 140, 140}, {711, 143, 140, 140}, {853, 143, 140, 140},
    {995, 143, 140, 140}, {1137, 143, 140, 140},
};
// Five columns, 88 apart, in reading order. Twelve frames fill two rows and the first two places
// of the third, so index 11 is in column 1 of row 2, at 89, 177.
inline constexpr FrameRect stars[]{
    {1, 1, 86, 86}, {89, 1, 86, 86}, {177, 1, 86, 86}, {265, 1, 86, 86},
    {353, 1, 86, 86}, {1, 89, 86, 86}, {89, 89, 86, 86}, {177, 89, 86, 86},
    {265, 89, 86, 86}, {353, 89, 86, 86}, {1, 177, 86, 86}, {89, 177, 86, 86},
};
/// Ten of the twelve buttons, in an order of its own.
inline constexpr FrameRect olderButtons[]{
    {0, 0, 160, 161}, {160, 0, 160, 161}, {160, 161, 160, 161}, {320, 161, 160, 161},
    {0, 322, 160, 161}, {160, 322, 160, 161}, {320, 322, 160, 161}, {0, 483, 160, 161},
    {320, 0, 160, 161}, {0, 161, 160, 161},
};
// clang-format on

inline constexpr std::array all{
    FrameTable{"no_incluir/Image Sheets/2024/copia viejos/tiles2048", 510, 680, tiles2048},
    FrameTable{"no_incluir/Image Sheets/bttnsSheet", 480, 644, buttons},
    FrameTable{"no_incluir/Image Sheets/calendarSheet/calendarSheet", 976, 888, calendar},
    FrameTable{"no_incluir/Image Sheets/codeSheet", 640, 160, code},
    FrameTable{"no_incluir/Image Sheets/confetti/confettiSheet", 450, 375, confetti},
    FrameTable{"no_incluir/Image Sheets/globalSheet/globalSheet", 1968, 1837, global},
    FrameTable{"no_incluir/Image Sheets/globalSheet/soundSheet", 280, 140, sound},
    FrameTable{"no_incluir/Image Sheets/hintsSheet", 434, 62, hints},
    FrameTable{"no_incluir/Image Sheets/keyNumberSheet", 408, 102, keyNumbers},
    FrameTable{"no_incluir/Image Sheets/modeBttnSheet/modeBttnSheet", 804, 131, modeButtons},
    FrameTable{"no_incluir/Image Sheets/numeros 1/textureNumeros1", 1278, 284, numeros1},
    FrameTable{"no_incluir/Image Sheets/numeros 5/textureNumeros5", 1278, 284, numeros5},
    FrameTable{"no_incluir/Image Sheets/starsSheet/starsSheet", 440, 264, stars},
    FrameTable{"no_incluir/bttnsSheet", 480, 644, olderButtons},
};

} // namespace frameTables
} // namespace quarvel
