/*
 * Gives every screen shape the same layout: a top bar scaled to the width, and a row of items
 * whose size and places depend on the mode.
 */
#include "no_incluir/early/early_layout.h"

namespace quarvel {
namespace {

constexpr float itemGap = 20;

/// On a wide screen the bar grows in proportion.
Rect topBarOn(const ScreenMetrics& screen) {
    constexpr Size picture{800, 95};
    const Size size = picture * std::max(screen.visible.width() / picture.width, 1.0f);
    return Rect::fromCorner({screen.center().x - size.width / 2, screen.safe.top}, size);
}

// An area 360 wide gives (360 - 20 - 60) / 4 = 70; from 400 on the size stays at 80.
float itemSizeIn(const Rect& area) {
    constexpr float fullSize = 80;
    constexpr float margins = 20;
    return std::min(fullSize, (area.width() - margins - 3 * itemGap) / 4);
}

ItemRow fourItemsCentered(float centerX, float size) {
    const float step = size + itemGap;
    // With a size of 80 the four centres lie 150 and 50 to either side of `centerX`.
    const float add = centerX - 1.5f * step;
    return {size, {std::nullopt, add, add + step, add + 2 * step, add + 3 * step}};
}

ItemRow twoItemsAtRight(float right, float size) {
    constexpr float gap = 60;
    const float hints = right - gap - size / 2;
    return {size, {std::nullopt, hints - size - gap, hints}};
}

} // namespace

PlayLayout earlyLayout(const ScreenMetrics& screen) {
    PlayLayout layout =
        PlayLayout::on(screen, {.isCompact = false, .area = screen.safe, .topBar = topBarOn(screen)});
    const float size = itemSizeIn(layout.area);
    layout.items = rules::PerMode<ItemRow>::filled(twoItemsAtRight(layout.area.right, size));
    // This must follow `filled()`, which gives all modes the row of two.
    layout.items[rules::Mode::dynamic] = fourItemsCentered(layout.centerX(), size);
    return layout;
}

} // namespace quarvel
