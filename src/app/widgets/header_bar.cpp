/*
 * Builds the bar at the top of a screen and places its buttons and title along it. The constructor
 * settles whether the bar is compact and which area it is laid out in, and the later calls take
 * their sizes and margins from that. Side buttons are remembered so that the title can be fitted
 * between them. The free functions give the same geometry to code that has no bar at hand.
 */
#include "app/widgets/header_bar.h"

#include "app/application.h"
#include "app/sheets.h"
#include "app/widgets/shadow_text.h"

namespace quarvel {
namespace {

constexpr Size barSize{800, 95};
/// A bar that has to be widened reaches this much beyond the screen, which hides its ends.
constexpr float barOverhang = 80;
constexpr float buttonSize = 65;
constexpr float compactButtonSize = 35;

// A screen 900 wide gets a bar of 980, so 40 are hidden at either end; one 700 wide keeps the full
// 800, centred. The compact bar starts at the visible top instead of the safe one.
Rect barBounds(const ScreenMetrics& screen, bool isCompact) {
    const float screenWidth = screen.visible.width();
    const Size size{screenWidth > barSize.width ? screenWidth + barOverhang : barSize.width,
                    isCompact ? barSize.height / 2 : barSize.height};
    const float top = isCompact ? screen.visible.top : screen.safe.top;
    return Rect::fromCorner({screen.center().x - size.width / 2, top}, size);
}

} // namespace

Rect layoutArea(const ScreenMetrics& screen) {
    return screen.pick(screen.safe, screen.visible);
}

float sideMargin(const ScreenMetrics& screen) {
    return screen.insets.left == 0 ? 20 : 10;
}

// Takes the bar as compact in landscape, as HeaderBar does under its default options.
Rect headerBounds(const ScreenMetrics& screen) {
    return barBounds(screen, screen.isLandscape());
}

// The order of the members matters: area_ and bar_ are both initialised from isCompact_.
HeaderBar::HeaderBar(Application& app, HeaderOptions options)
    : Group(app.stage), app_(app), isCompact_(options.isCompactInLandscape && app.screen.isLandscape()),
      area_(isCompact_ ? app.screen.visible : app.screen.safe),
      bar_(add<Image>("assets/img/tableBttnsUp.png", barBounds(app.screen, isCompact_).size())) {
    bar_.place(anchor::top, {app.screen.center().x, area_.top});
}

TouchButton& HeaderBar::addLeftButton(int frame) {
    const float side = pick(buttonSize, compactButtonSize);
    // With the area's left at 0, no inset and a side of 65, the centre comes to 20 + 32.5 = 52.5.
    TouchButton& button =
        addButton(frame, Size::square(side), area_.left + sideMargin(app_.screen) + side / 2);
    left_ = &button;
    return button;
}

TouchButton& HeaderBar::addRightButton(int frame) {
    const float side = pick(buttonSize, compactButtonSize);
    TouchButton& button =
        addButton(frame, Size::square(side), area_.right - sideMargin(app_.screen) - side / 2);
    right_ = &button;
    return button;
}

TouchButton& HeaderBar::addBackButton(Callback action) {
    TouchButton& button = addLeftButton(GlobalFrame::back);
    button.onPress({}, std::move(action));
    return button;
}

TouchButton& HeaderBar::addReturnButton() {
    // The previous scene's name is asked for at the press, not when the button is made. The lambda
    // holds the application and not the bar.
    return addBackButton([&app = app_] {
        app.myModule.siteAPI.loadInterstitial();
        app.scenes.gotoScene(app.scenes.previousName());
    });
}

TouchButton& HeaderBar::addCloseButton(Callback action) {
    const ScreenMetrics& screen = app_.screen;
    const Size size = Size{98, 55} * pick(1, 0.6f);
    // Measured from the visible edge, not from area_: an inset of 44 gives a margin of 34, so the
    // button reaches 10 into the inset.
    const float margin = screen.insets.right == 0 ? 20 : screen.insets.right - 10;
    TouchButton& button =
        addButton(GlobalFrame::closeHeader, size, screen.visible.right - margin - size.width / 2);
    button.onPress({.exposure = 0.2f, .rest = 20ms}, std::move(action));
    right_ = &button;
    return button;
}

Text& HeaderBar::addTitle(std::string_view title) {
    // The bounds are read now, so a button that is to be moved along the bar has to be moved
    // before this call. Without a button on a side, the edge of the area takes its place.
    const float left = left_ ? left_->bounds().right + 30 : area_.left + 60;
    const float right = (right_ ? right_->bounds().left : area_.right) - 10;
    Text& text = add<Text>(title, shadowText(pick(32, 20), {.ink = ink::light}));
    text.place(anchor::left, {left, centerY()});
    text.shrinkToFit({.width = right - left});
    return text;
}

TouchButton& HeaderBar::addButton(int frame, Size size, float x) {
    TouchButton& button = add<TouchButton>(app_, globalSheet, frame, size);
    button.setPosition({x, centerY()});
    return button;
}

} // namespace quarvel
