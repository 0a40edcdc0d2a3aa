// Every image sheet and the names of its frames: the one table that the game and the baker share.
#pragma once

#include "app/sheet_layout.h"
#include "engine/image_sheet.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace quarvel {

/// Frames of globalSheet. Frames 14, 17, 22, 28, 32 and 41 are spares that no screen draws.
struct GlobalFrame {
    // The enum is unscoped inside a struct, so the names need the GlobalFrame prefix but convert
    // to int by themselves. Frame numbers start at 1, and the layouts store frame n at index n -
    // 1.
    enum : int {
        menuSettings = 1,
        share = 2,
        emblem = 3,
        modeButton = 4,
        switchOn = 5,
        switchOff = 6,
        points1 = 7,
        points2 = 8,
        points4 = 9,
        points5 = 10,
        points10 = 11,
        back = 12,
        help = 13,
        gameSettings = 15,
        rateButton = 16,
        skins = 18,
        skinVideo = 19,
        skinOpen = 20,
        skinBadge = 21,
        closePopup = 23,
        closeItemBar = 24,
        tutorialButton = 25,
        rowButton = 26,
        home = 27,
        restart = 29,
        closeHeader = 30,
        wideButton = 31,
        languageIcon = 33,
        soundIcon = 34,
        hintRing = 35,
        hintRingSkin4 = 36,
        radioOff = 37,
        radioOn = 38,
        cell = 39,
        lock = 40,
        noticePanel = 42,
        innerPanel = 43,
        tallInnerPanel = 44,
    };
};

/// Frames of starsSheet: two animations and the icons of the high-score rows.
struct StarsFrame {
    // The four period icons take their numbers from their place after cupLast, 5 to 8, and so fill
    // the gap before crownFirst. A name inserted among them would shift the ones behind it.
    enum : int { cupFirst = 1, cupLast = 4, today, week, month, year, crownFirst = 9, crownLast = 12 };
};

/// Frames of calendarSheet. Frame d is the cell of day d; 32, 33 and 37 are spares.
struct CalendarFrame {
    enum : int { previousMonth = 34, nextMonth = 35, play = 36, line = 38, today = 39, solvedStar = 40 };
};

/// Frames of modeBttnSheet.
struct ModeTabFrame {
    enum : int { selected = 1, unselected = 2 };
};

/// Frames of bttnsSheet, the item buttons. Frames 7 and 8 are spares.
struct ItemFrame {
    // Unnumbered names count on from the one before: hint is 3, swap 5, diagonals 11. Each pressed
    // frame is therefore its idle frame plus one, a pairing to keep when adding items.
    enum : int {
        add = 1,
        addPressed,
        hint,
        hintPressed,
        swap,
        swapPressed,
        bomb = 9,
        bombPressed,
        diagonals,
        diagonalsPressed,
    };
};

/// Frames of hintsSheet, the item counters. Frames 1 to 5 show that count.
struct CounterFrame {
    // A count of 0 can't be used as a frame number, as the counts themselves can, and has to be
    // turned into frame 6.
    enum : int { highestCount = 5, zero = 6, refill = 7 };
};

/// Frames of a tile skin. Frame d is the tile of digit d.
struct TileFrame {
    enum : int { preview = 6 };
    // Digits 1 to 9 give frames 10 to 18, right behind the plain tiles 1 to 9.
    static constexpr int hinted(int digit) { return digit + 9; }
};

/// Frames of editorSheet.
struct EditorFrame {
    enum : int { comma = 12, save = 15, mail = 20, reset = 25 };
    // Shifted by one because 0 is a digit here too: 0 is frame 1 and 9 is frame 10.
    static constexpr int digit(int value) { return value + 1; }
};

/// Frames of soundSheet, the sound button of 2048.
struct SoundFrame {
    enum : int { on = 1, off = 2 };
};

/// Frames of codeSheet, the cells of the code game.
struct CodeFrame {
    enum : int { placed = 1, wrongSpot, notInCode, rightSpot };
};

namespace sheetLayout {

// Sizes are those of the picture without its padding, which packRows() adds. Changing one moves
// the frames packed after it, so the atlas image has to change with it. Numbers without a case are
// 140 by 140.
constexpr FrameSize globalFrameSize(int number) {
    // clang-format off
    switch (number) {
    case 3: return {460, 460};
    case 4: return {540, 160};
    case 5: case 6: return {206, 104};
    case 7: case 8: case 9: case 10: case 11: return {190, 96};
    case 16: return {309, 122};
    case 19: case 20: return {234, 100};
    case 21: return {76, 76};
    case 22: case 40: return {70, 70};
    case 23: case 24: case 33: case 34: return {100, 100};
    case 25: return {355, 140};
    case 26: return {216, 112};
    case 27: case 29: return {273, 140};
    case 30: return {251, 140};
    case 31: case 32: return {520, 140};
    case 35: case 36: return {155, 155};
    case 37: case 38: return {161, 160};
    case 41: return {300, 300};
    case 42: return {1000, 279};
    case 43: return {668, 684};
    case 44: return {668, 785};
    default: return {140, 140};
    }
    // clang-format on
}

// The default covers the day cells as well as frames 32, 33, 39 and 40, all 120 by 120.
constexpr FrameSize calendarFrameSize(int number) {
    switch (number) {
    case CalendarFrame::previousMonth:
    case CalendarFrame::nextMonth: return {140, 140};
    case CalendarFrame::play: return {628, 120};
    case 37: return {800, 120};
    case CalendarFrame::line: return {850, 12};
    default: return {120, 120};
    }
}

// The list is the packing order, and each number from 1 to 44 must stand in it once: a repeated
// one would leave the frame it displaced with an empty rectangle. The first row, 22 to 12, adds up
// to exactly 1968 and still fits, as only a larger sum breaks the row. Its tallest frame takes 142
// with padding, so frame 5 opens the next row at x 1, y 143.
inline constexpr auto global =
    packRows<44>(1968, globalFrameSize,
                 {22, 40, 21, 7,  11, 8, 9, 10, 23, 24, 33, 34, 19, 12, 5,  20, 6, 26, 16, 39, 25, 13,
                  14, 15, 27, 28, 29, 1, 2, 31, 17, 18, 30, 32, 35, 36, 37, 38, 4, 41, 42, 3,  43, 44});
// Eight padded day cells of 122 fill the width of 976, so day 9 starts the second row at x 1, y
// 123. Frames 39 and 40 come before 34 and so share the fifth row with 33.
inline constexpr auto calendar = packRows<40>(
    976, calendarFrameSize, {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                             21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 39, 40, 34, 35, 36, 37, 38});
// Five cells of 88 make a row, so frame 6 starts the second one at x 1, y 89.
inline constexpr auto stars = grid<12>({.columns = 5, .cell = {86, 86}});
// The unselected tab is first in the image: frame 2 lies at x 1 and frame 1 at x 403.
inline constexpr auto modeTabs = grid<2>({.columns = 2, .cell = {400, 129}}, {2, 1});
// Without a margin the cells touch. The bomb and diagonals frames come before hint in the image,
// so frame 9 lies at x 320, y 0 and frame 3 only in the third row, at x 0, y 322.
inline constexpr auto items =
    grid<12>({.columns = 3, .cell = {160, 161}, .margin = 0}, {1, 2, 9, 10, 11, 12, 3, 4, 5, 6, 7, 8});
inline constexpr auto counters = grid<7>({.columns = 7, .cell = {60, 60}});
inline constexpr auto confetti = grid<30>({.columns = 6, .cell = {75, 75}, .margin = 0});
inline constexpr auto explosion = grid<9>({.columns = 9, .cell = {190, 190}});
inline constexpr Grid tileGrid{.columns = 9, .cell = {140, 140}};
// Frame 1 is followed by the hinted tiles, and the second row begins with 18. Tile 2 therefore
// lies at x 143, y 143, not beside tile 1.
inline constexpr auto tiles =
    grid<18>(tileGrid, {1, 10, 11, 12, 13, 14, 15, 16, 17, 18, 2, 3, 4, 5, 6, 7, 8, 9});
// The same grid with another order: hinted tile 10 comes first and the plain tiles follow it, so
// tile 1 lies at x 143, y 1. A skin given the wrong one of the two orders would show wrong digits.
inline constexpr auto tilesHintedFirst =
    grid<18>(tileGrid, {10, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18});
inline constexpr auto editor = grid<30>({.columns = 6, .cell = {141, 141}});
inline constexpr auto editor2 = grid<6>({.columns = 3, .cell = {140, 140}});
inline constexpr auto sound = grid<2>({.columns = 2, .cell = {140, 140}, .margin = 0});
// Here the image starts with wrongSpot, then rightSpot, notInCode and placed, which puts frame 1
// at x 480.
inline constexpr auto code = grid<4>({.columns = 4, .cell = {160, 160}, .margin = 0}, {2, 4, 3, 1});
// The last two are swapped in the image: frame 4 lies at x 205 and frame 3 at x 307.
inline constexpr auto keyNumbers = grid<4>({.columns = 4, .cell = {100, 100}}, {1, 2, 4, 3});
// Written out by hand, without padding, in the order of the powers: the first entry is the tile 2
// and the eleventh, at x 170, y 170, is 2048. Of the 3 by 4 cells, the one at x 340, y 510 stays
// unused.
inline constexpr std::array<FrameRect, 11> tiles2048{{{0, 170, 170, 170},
                                                      {170, 340, 170, 170},
                                                      {170, 510, 170, 170},
                                                      {340, 0, 170, 170},
                                                      {0, 340, 170, 170},
                                                      {0, 510, 170, 170},
                                                      {170, 0, 170, 170},
                                                      {340, 170, 170, 170},
                                                      {340, 340, 170, 170},
                                                      {0, 0, 170, 170},
                                                      {170, 170, 170, 170}}};

} // namespace sheetLayout

// "bttn" is short for button; "numeros" (numbers) are the tile skins.
inline constexpr ImageSheet globalSheet{"assets/img/globalSheet.png", 1968, 1837, sheetLayout::global};
// The two numbers are the image's size and have to agree with the layout: 5 columns and 3 rows of
// 88 give 440 by 264.
inline constexpr ImageSheet starsSheet{"assets/img/starsSheet.png", 440, 264, sheetLayout::stars};
inline constexpr ImageSheet calendarSheet{"assets/img/calendarSheet.png", 976, 888, sheetLayout::calendar};
inline constexpr ImageSheet modeBttnSheet{"assets/img/modeBttnSheet.png", 804, 131, sheetLayout::modeTabs};
inline constexpr ImageSheet bttnsSheet{"assets/img/bttnsSheet.png", 480, 644, sheetLayout::items};
inline constexpr ImageSheet hintsSheet{"assets/img/hintsSheet.png", 434, 62, sheetLayout::counters};
inline constexpr ImageSheet confettiSheet{"assets/img/confettiSheet.png", 450, 375, sheetLayout::confetti};
inline constexpr ImageSheet explosionEffectSheet{"assets/img/explosionEffectSheet.png", 1728, 192,
                                                 sheetLayout::explosion};
inline constexpr ImageSheet numeros1Sheet{"assets/img/textureNumeros1.png", 1278, 284, sheetLayout::tiles};
inline constexpr ImageSheet numeros2Sheet{"assets/img/textureNumeros2.png", 1278, 284, sheetLayout::tiles};
inline constexpr ImageSheet numeros3Sheet{"assets/img/textureNumeros3.png", 1278, 284, sheetLayout::tiles};
inline constexpr ImageSheet numeros4Sheet{"assets/img/textureNumeros4.png", 1278, 284, sheetLayout::tiles};
inline constexpr ImageSheet numeros5Sheet{"assets/img/textureNumeros5.png", 1278, 284, sheetLayout::tiles};
inline constexpr ImageSheet numeros6Sheet{"assets/img/textureNumeros6.png", 1278, 284, sheetLayout::tiles};
// The one skin whose image follows the other tile order.
inline constexpr ImageSheet numeros7Sheet{"assets/img/textureNumeros7.png", 1278, 284,
                                          sheetLayout::tilesHintedFirst};
inline constexpr ImageSheet editorSheet{"assets/img/editorSheet.png", 858, 715, sheetLayout::editor};
inline constexpr ImageSheet editorSheet2{"assets/img/editorSheet2.png", 426, 284, sheetLayout::editor2};
/// Frame k shows 2 to the power k.
inline constexpr ImageSheet tiles2048Sheet{"assets/img/tiles2048.png", 510, 680, sheetLayout::tiles2048};
inline constexpr ImageSheet soundSheet{"assets/img/soundSheet.png", 280, 140, sheetLayout::sound};
inline constexpr ImageSheet codeSheet{"assets/img/codeSheet.png", 640, 160, sheetLayout::code};
inline constexpr ImageSheet keyNumberSheet{"assets/img/keyNumberSheet.png", 408, 102,
                                           sheetLayout::keyNumbers};

// The position is the skin's number less one. SceneVariables::numerosTile keeps that number in the
// preference record, so new skins belong at the end; reordering would change what players have
// chosen.
inline constexpr std::array skinSheets{&numeros1Sheet, &numeros2Sheet, &numeros3Sheet, &numeros4Sheet,
                                       &numeros5Sheet, &numeros6Sheet, &numeros7Sheet};
inline constexpr int skinCount = static_cast<int>(skinSheets.size());

/// The tiles of a skin, 1 to skinCount; any other number gives the nearest skin.
constexpr const ImageSheet& numerosSheet(int skin) {
    // Clamping comes before the subtraction, so 0 gives index 0 instead of wrapping round to a
    // huge one, and 9 gives index 6, the last skin.
    return *skinSheets[static_cast<std::size_t>(std::clamp(skin, 1, skinCount) - 1)];
}

// A new sheet doesn't join this list by itself; it has to be added here as well as defined above.
inline constexpr std::array allSheets{&globalSheet,   &starsSheet,     &calendarSheet, &modeBttnSheet,
                                      &bttnsSheet,    &hintsSheet,     &confettiSheet, &explosionEffectSheet,
                                      &numeros1Sheet, &numeros2Sheet,  &numeros3Sheet, &numeros4Sheet,
                                      &numeros5Sheet, &numeros6Sheet,  &numeros7Sheet, &editorSheet,
                                      &editorSheet2,  &tiles2048Sheet, &soundSheet,    &codeSheet,
                                      &keyNumberSheet};

} // namespace quarvel
