/*
 * Works out all positions in an enlarged copy of the screen that is never lower than the needed
 * height, and returns the scale that brings the scene back to its real size. The rectangles
 * therefore fit the real screen only when the scene is drawn at that scale.
 */
#include "minigames/game_2048/layout_2048.h"

#include "app/widgets/header_bar.h"

namespace quarvel {
namespace {

constexpr float neededHeight = 720;
constexpr float frameSide = 375;

constexpr float buttonSide = 65;
constexpr float buttonGap = 15;
/// From the safe top to the back button's centre.
constexpr float buttonLine = 48;

constexpr Size boxSize{130, 70};
constexpr float boxGap = 20;
/// From the back button's top to that of the boxes.
constexpr float boxDrop = 10;

// The insets are lengths rather than points, so each is multiplied on its own.
ScreenMetrics enlarged(const ScreenMetrics& screen, float factor) {
    const Transform zoom = Transform::from({}, 0, {factor, factor});
    const Insets& insets = screen.insets;
    return {zoom.apply(screen.visible),
            zoom.apply(screen.safe),
            {insets.left * factor, insets.top * factor, insets.right * factor, insets.bottom * factor}};
}

Rect moved(const Rect& rect, Vec2 by) {
    return Rect::fromCorner(rect.topLeft() + by, rect.size());
}

} // namespace

Layout2048 Layout2048::on(const ScreenMetrics& realScreen) {
    // A screen 600 high gives a scale of 600 / 720 = 0.83 and is laid out as if it were 720 high,
    // and 1.2 times as wide. From 720 upwards the scale stays 1.
    const float scale = std::min(realScreen.visible.height() / neededHeight, 1.0f);
    const ScreenMetrics screen = enlarged(realScreen, 1 / scale);

    const Rect back =
        Rect::around({screen.safe.left + sideMargin(screen) + buttonSide / 2, screen.safe.top + buttonLine},
                     Size::square(buttonSide));

    // An inset of 0 is still exactly 0 after the enlargement, so the comparison holds at any
    // scale.
    const float rightMargin = screen.insets.right == 0 ? 30 : screen.insets.right + 15;
    const Rect best =
        Rect::fromCorner({screen.safe.right - rightMargin - boxSize.width, back.top + boxDrop}, boxSize);
    const Rect score = moved(best, {-boxSize.width - boxGap, 0});

    const Rect besideBack = moved(back, {buttonSide + buttonGap, 0});
    const Rect belowBack = moved(back, {0, buttonSide + buttonGap});
    // The sound button goes beside the back button unless the score box would overlap it there;
    // then it goes below. If the two edges merely touch, it stays beside.
    return {.scale = scale,
            .screen = screen,
            .boardFrame = Rect::around(screen.center(), Size::square(frameSide)),
            .backButton = back,
            .soundButton = score.left < besideBack.right ? belowBack : besideBack,
            .scoreBox = score,
            .bestBox = best};
}

} // namespace quarvel
