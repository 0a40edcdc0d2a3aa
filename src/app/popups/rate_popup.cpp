/*
 * Builds the popup from the panel inwards: texts from the top, buttons from the bottom, and the
 * stars midway in the space left between them. The presses of all three buttons and dismiss() end
 * in close(), which lets the first caller through, runs the action it was given and then fades the
 * group out before removing it.
 */
#include "app/popups/rate_popup.h"

#include "app/application.h"
#include "app/sheets.h"
#include "app/texts/language.h"
#include "app/widgets/dim_layer.h"
#include "app/widgets/shadow_text.h"
#include "app/widgets/touch_button.h"

#include <algorithm>
#include <utility>

namespace quarvel {
namespace {

constexpr Size panelSize{405, 332};
constexpr Size starsSize{187, 39};
constexpr Size buttonSize{154, 61};
/// From the panel's centre line, and from its bottom edge.
constexpr float buttonOffset = 97;
constexpr float buttonMargin = 30;
constexpr float closeButtonSide = 50;
constexpr float closeButtonMargin = 10;
constexpr float pressExposure = 0.2f;
constexpr Duration fadeTime = 50ms;

} // namespace

RatePopup::RatePopup(Application& app, Callback onRate) : Group(app.stage), app_(app) {
    const Vec2 center = app.screen.center();
    // The factor is capped at 1, so the panel shrinks on a narrow screen and never grows: a safe
    // width of 324 gives 324 / 405 = 0.8 and a panel of 324 by 265.6.
    const Rect panel =
        Rect::around(center, panelSize * std::min(1.0f, app.screen.safe.width() / panelSize.width));
    add<DimLayer>();
    add<Image>("assets/img/popup2.png", panel.size()).setPosition(center);

    const float textsBottom = addTexts(panel);
    // On a full-size panel this is 332 - 30 - 61 = 241 below its top. If the message ends at 172,
    // the stars are centred at 206.5.
    const float buttonsTop = panel.bottom - buttonMargin - buttonSize.height;
    add<Image>("assets/img/stars.png", starsSize).setPosition({center.x, (textsBottom + buttonsTop) / 2});

    const language::RatingRequest& texts = language::rateIt[app.lang()];
    const float buttonsY = buttonsTop + buttonSize.height / 2;
    addAnswerButton(texts.rate, {center.x - buttonOffset, buttonsY}, std::move(onRate));
    addAnswerButton(texts.later, {center.x + buttonOffset, buttonsY}, {});
    addCloseButton(panel);
}

void RatePopup::dismiss() {
    if (!isAwaitingAction())
        close({});
}

float RatePopup::addTexts(const Rect& panel) {
    constexpr float titleTop = 40;
    constexpr float gap = 30;
    // One line of title beside the close button and two of message leave room for the stars.
    const float titleWidth = panel.width() - 2 * (closeButtonSide + closeButtonMargin);
    constexpr float messageHeight = 70;
    const language::RatingRequest& texts = language::rateIt[app_.lang()];

    Text& title = add<Text>(texts.title, shadowText(26));
    title.shrinkToFit({.width = titleWidth, .step = 1});
    title.place(anchor::top, {panel.center().x, panel.top + titleTop});

    Text& message = add<Text>(texts.text, shadowText(24, {.wrapWidth = 0.85f * panel.width()}));
    message.shrinkToFit({.height = messageHeight, .step = 1});
    // The title must be shrunk and placed before this, because the message hangs from its final
    // bottom edge.
    message.place(anchor::top, {panel.center().x, title.bounds().bottom + gap});
    return message.bounds().bottom;
}

void RatePopup::addCloseButton(const Rect& panel) {
    // The inset leads to the button's centre: 10 + 25 = 35 from the top and right edges leaves a
    // margin of 10 around a button 50 wide.
    constexpr float inset = closeButtonMargin + closeButtonSide / 2;
    auto& button =
        add<TouchButton>(app_, globalSheet, GlobalFrame::closePopup, Size::square(closeButtonSide));
    button.setPosition({panel.right - inset, panel.top + inset});
    button.onPress({.pressSound = Sound::closePopup, .exposure = pressExposure, .rest = untilReactivated},
                   [this] { close({}); });
}

void RatePopup::addAnswerButton(std::string_view label, Vec2 center, Callback action) {
    constexpr Size labelRoom{139, 51};
    auto& button = add<TouchButton>(app_, globalSheet, GlobalFrame::rateButton, buttonSize);
    button.setPosition(center);
    button.add<Text>(label, shadowText(22, {.wrapWidth = labelRoom.width}))
        .shrinkToFit({.height = labelRoom.height, .step = 1});
    // The lambda owns the action, since the parameter ends with this call while the press comes
    // later.
    button.onPress({.exposure = pressExposure, .rest = untilReactivated},
                   [this, action = std::move(action)] { close(action); });
}

void RatePopup::close(const Callback& action) {
    // The flag is set before the action runs, so a second press, or an action that itself leads
    // back here, returns at once and the action can't run twice.
    if (std::exchange(isClosing_, true))
        return;
    // An empty callback stands for a button that only closes, so it has to be tested before the
    // call.
    if (action)
        action();
    animate().to({.alpha = 0}, fadeTime).thenRemove();
}

} // namespace quarvel
