/*
 * Computes where the parts of the play screen go, from the screen's metrics and a basis of area,
 * top bar and compactness. The order of the steps matters, as later rectangles are derived from
 * earlier ones: bars, calendar, grid, board window, frame and picture, then the item buttons of
 * each mode. Vertical positions grow downwards.
 */
#include "board/play_layout.h"

#include "app/widgets/header_bar.h"
#include "rules/board.h"

namespace quarvel {
namespace {

/// The widest gap, from `narrowest` to 55 in steps of 5, at which `count` buttons fit into `room`.
float widestGap(float narrowest, float count, float buttonSize, float room) {
    constexpr float step = 5;
    float gap = 55;
    // For 3 buttons of 70 in a room of 300, gaps of 55 and 50 need 320 and 310, and 45 fits
    // exactly. The narrowest gap is returned even if it does not fit.
    while (gap > narrowest && count * buttonSize + (count - 1) * gap > room)
        gap -= step;
    return gap;
}

ItemRow fiveItems(const PlayLayout& layout) {
    constexpr float narrowestGap = 20;
    const float room = layout.area.width() - 2 * layout.margin;
    const float fullSize = layout.pick(70, 35);
    // Shrinks the buttons when the narrowest gaps leave too little: with a full size of 70, a room
    // of 380 gives (380 - 80) / 5 = 60.
    const float size = std::min(fullSize, (room - 4 * narrowestGap) / 5);
    const float step = size + widestGap(narrowestGap, 5, fullSize, layout.area.width() - 60);
    const float middle = layout.centerX();
    return {size, {middle - 2 * step, middle - step, middle, middle + step, middle + 2 * step}};
}

ItemRow threeItemsCentered(const PlayLayout& layout, float size) {
    const float step = size + widestGap(40, 3, size, layout.area.width() - 60);
    return {size, {layout.centerX() - step, layout.centerX(), layout.centerX() + step}};
}

ItemRow threeItemsBesideCalendar(const PlayLayout& layout, float size, float leftInset) {
    constexpr float narrowestGap = 30;
    const float right = layout.visible.right - leftInset;
    // With the visible edge at 640, no inset, the calendar ending at 100 and buttons of 60, the
    // gap is 55, the row ends at 585 and the centres are 325, 440 and 555. At the narrowest gap,
    // the end is a fixed distance from the visible edge instead.
    const float gap = widestGap(narrowestGap, 3, size, right - layout.calendar->right - 80);
    const float end = gap > narrowestGap ? right - gap : layout.visible.right - (leftInset == 0 ? 30 : 10);
    const float last = end - size / 2;
    return {size, {last - 2 * (size + gap), last - (size + gap), last}};
}

Rect boardFrameOf(const PlayLayout& layout) {
    constexpr Size picture{669, 1024};
    const float width = layout.grid.width() + 2 * padd + 12;
    // The height follows the picture's proportions: a frame 334.5 wide is 512 high.
    return Rect::fromCorner({layout.centerX() + 0.5f - width / 2, layout.boardTop() - 6},
                            picture * (width / picture.width));
}

Rect boardPictureOf(const PlayLayout& layout) {
    const float side = layout.boardFrame.width();
    // The frame starts 6 above the board's top, so this picture starts 8 above it and comes out 2
    // less high than wide.
    return {layout.centerX() - side / 2, layout.boardFrame.top - 2, layout.centerX() + side / 2,
            layout.boardTop() - 10 + side};
}

} // namespace

PlayLayout PlayLayout::on(const ScreenMetrics& screen) {
    return on(
        screen,
        {.isCompact = screen.isLandscape(), .area = layoutArea(screen), .topBar = headerBounds(screen)});
}

PlayLayout PlayLayout::on(const ScreenMetrics& screen, const LayoutBasis& basis) {
    PlayLayout layout{.isCompact = basis.isCompact,
                      .visible = screen.visible,
                      .area = basis.area,
                      .margin = sideMargin(screen),
                      .topBar = basis.topBar};

    const float barBottom = screen.visible.bottom - screen.insets.bottom;
    const float barTop = barBottom - layout.pick(114.0f, layout.topBar.height());
    layout.bottomBar = {layout.topBar.left, barTop, layout.topBar.right, barBottom};
    // Comes to 67.5 by 63.75 at the larger scale, and to 31.5 by 29.75 at the smaller.
    const Size calendarSize = Size{90, 85} * layout.pick(0.75f, 0.35f);
    layout.calendar = Rect::fromCorner(
        {layout.area.left + layout.margin, layout.bottomBar.center().y - calendarSize.height / 2},
        calendarSize);

    const float tileSize = layout.pick(BoardGrid::fullTileSize, BoardGrid::landscapeTileSize);
    layout.grid = BoardGrid::fit(rules::standardColumns, tileSize, layout.area.width());
    const float left = layout.centerX() - layout.area.width() / 2;
    layout.boardWindow = {left, layout.topBar.bottom + layout.pick(100, 55), left + screen.visible.width(),
                          barTop - 3};
    layout.boardFrame = boardFrameOf(layout);
    layout.boardPicture = boardPictureOf(layout);

    // The other modes take their button size from this row, so buttons are equally large in all
    // three.
    const ItemRow five = fiveItems(layout);
    layout.items[rules::Mode::classic] = threeItemsCentered(layout, five.buttonSize);
    layout.items[rules::Mode::dynamic] = five;
    layout.items[rules::Mode::daily] = threeItemsBesideCalendar(layout, five.buttonSize, screen.insets.left);
    return layout;
}

} // namespace quarvel
