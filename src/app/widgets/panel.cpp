/*
 * Works out where the panel and its inset lie on the screen, then builds the background, the field
 * and the title from that layout. The close, menu and restart buttons are added later by separate
 * calls, which read their places from the same layout. Title and captions start empty, and the
 * caller words them through the references it gets back.
 */
#include "app/widgets/panel.h"

#include "app/application.h"
#include "app/sheets.h"
#include "app/widgets/shadow_text.h"

namespace quarvel {

PanelLayout PanelLayout::on(const ScreenMetrics& screen) {
    Size panel{405, 580};
    Size inset{334, 342};
    if (screen.isLandscape() && screen.visible.height() < panel.height) {
        // With a visible height of 500 the panel becomes 480 high and about 336 wide, and its
        // inset about 277 by 284.
        panel.height = screen.visible.height() - 20;
        panel.width = panel.height / 1.43f;
        inset.width = panel.width / 1.21f;
        inset.height = inset.width * 1.0239f;
    }
    // On a screen narrower than the panel it keeps a margin of 10 either side, as its frame would be cut.
    if (screen.safe.width() < panel.width)
        panel.width = screen.safe.width() - 20;
    // Narrowing changes the frame alone: a safe width of 360 gives a panel of 340, while the inset
    // keeps its 334.
    const Rect frame = Rect::around(screen.center(), panel);
    const Vec2 insetCorner{screen.center().x - inset.width / 2, frame.top + screen.pick(90, 50)};
    return {frame, Rect::fromCorner(insetCorner, inset)};
}

// addFace() reads app_ and layout_ while title_ is being initialised, so both must stay declared
// before title_.
Panel::Panel(Application& app, const PanelLayout& layout, int insetFrame, float titleSize)
    : Group(app.stage), app_(app), layout_(layout), title_(addFace(insetFrame, titleSize)) {
    swallowTouches();
}

Text& Panel::addFace(int insetFrame, float titleSize) {
    add<Image>("assets/img/settPopup2.png", frame().size()).setPosition(frame().center());
    Image& field = add<Image>(globalSheet, insetFrame, inset().size());
    field.setPosition(inset().center());
    field.setAlpha(0.65f);

    Text& title = add<Text>("", shadowText(titleSize));
    title.place(anchor::bottom, {inset().center().x, inset().top - 10});
    title.shrinkToFit({.width = frame().width() - app_.screen.pick(30, 15)});
    return title;
}

void Panel::addCloseButton(float margin, Callback action) {
    const float side = app_.screen.pick(50, 27);
    auto& button = add<TouchButton>(app_, globalSheet, GlobalFrame::closePopup, Size::square(side));
    // Buttons are placed by their centre: a margin of 10 and a side of 50 put it 35 from both
    // edges.
    button.setPosition({frame().right - margin - side / 2, frame().top + margin + side / 2});
    button.onPress({.pressSound = Sound::closePopup, .delay = 0ms, .rest = 300ms}, std::move(action));
}

Panel::CaptionedButton Panel::addMenuButton(float height) {
    return addFooterButton(GlobalFrame::home, height, -1);
}

Panel::CaptionedButton Panel::addRestartButton(float height) {
    return addFooterButton(GlobalFrame::restart, height, 1);
}

Panel::CaptionedButton Panel::addFooterButton(int frame, float height, float side) {
    constexpr float halfGap = 15;
    const ScreenMetrics& screen = app_.screen;
    const Size size = Size{136, height} * screen.pick(1.0f, 0.65f);
    auto& button = add<TouchButton>(app_, globalSheet, frame, size);
    // In portrait the centres lie 15 + 68 = 83 either side of the middle, which leaves 30 between
    // the two buttons.
    button.setPosition({screen.center().x + side * (halfGap + size.width / 2),
                        inset().bottom + screen.pick(20, 10) + size.height / 2});

    // The negative margin lets the caption grow 15 wider than the button before it shrinks.
    Text& caption = button.addLabel("", shadowText(screen.pick(18, 11)), -halfGap);
    caption.place(anchor::top, {0, size.height / 2 + 2});
    return {button, caption};
}

} // namespace quarvel
