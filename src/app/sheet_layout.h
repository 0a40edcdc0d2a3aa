// The two ways in which frames are laid out in an atlas, worked out at compile time.
#pragma once

#include "engine/image_sheet.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace quarvel::sheetLayout {

struct FrameSize {
    int width = 0;
    int height = 0;
};

/// Every frame of a padded atlas has a clear pixel all round, so that filtering never mixes two.
inline constexpr int padding = 1;

struct Grid {
    int columns = 1;
    FrameSize cell;
    int margin = padding;
};

/// Frame numbers in the reading order of the atlas.
template <std::size_t count>
using Order = std::array<int, count>;

template <std::size_t count>
constexpr Order<count> readingOrder() {
    Order<count> order{};
    for (std::size_t i = 0; i < count; ++i)
        order[i] = static_cast<int>(i) + 1;
    return order;
}

/// Equal cells in rows.
template <std::size_t count>
constexpr std::array<FrameRect, count> grid(Grid layout, Order<count> order = readingOrder<count>()) {
    std::array<FrameRect, count> frames{};
    const FrameSize cell = layout.cell;
    int place = 0;
    for (const int number : order) {
        const int x = layout.margin + place % layout.columns * (cell.width + 2 * layout.margin);
        const int y = layout.margin + place / layout.columns * (cell.height + 2 * layout.margin);
        frames[static_cast<std::size_t>(number - 1)] = {x, y, cell.width, cell.height};
        ++place;
    }
    return frames;
}

/// Padded frames of mixed sizes in rows; a row ends when the next frame would not fit.
template <std::size_t count>
constexpr std::array<FrameRect, count> packRows(int atlasWidth, FrameSize (*sizeOf)(int number),
                                                Order<count> order) {
    std::array<FrameRect, count> frames{};
    int left = 0;
    int top = 0;
    int bottom = 0;
    for (const int number : order) {
        const FrameSize size = sizeOf(number);
        if (left + size.width + 2 * padding > atlasWidth) {
            left = 0;
            top = bottom;
        }
        frames[static_cast<std::size_t>(number - 1)] = {left + padding, top + padding, size.width,
                                                        size.height};
        left += size.width + 2 * padding;
        bottom = std::max(bottom, top + size.height + 2 * padding);
    }
    return frames;
}

} // namespace quarvel::sheetLayout
