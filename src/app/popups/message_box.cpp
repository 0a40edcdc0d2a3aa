/*
 * Builds a box around its contents: the text sits at the centre of the screen, the title is placed
 * above it and the buttons below, and the panel gets its height last. A button's release and
 * `dismiss` both end in `close`, which runs at most one action and then lets the box remove
 * itself.
 */
#include "app/popups/message_box.h"

#include "app/application.h"
#include "app/color_module.h"
#include "app/texts/language.h"
#include "app/widgets/dim_layer.h"
#include "app/widgets/shadow_text.h"
#include "engine/shapes.h"

#include <algorithm>
#include <utility>

namespace quarvel {
namespace {

constexpr float panelWidth = 400;
constexpr float screenMargin = 20;
constexpr float cornerRadius = 20;
constexpr float rimWidth = 4;
constexpr float margin = 30;
constexpr float spacing = 40;
constexpr float buttonGap = 20;
constexpr float touchMargin = 10;
constexpr float fontSize = 25;
constexpr float webLandscapeScale = 0.6f;
constexpr float dimAlpha = 0.7f;
constexpr Duration closingDelay = 20ms;

} // namespace

MessageBox::MessageBox(Application& app, Message message)
    : Group(app.stage), app_(app),
      scale_(app.build.isWeb() && app.screen.isLandscape() ? webLandscapeScale : 1),
      onCleared_(std::move(message.onCleared)) {
    const Vec2 center = app.screen.center();
    add<DimLayer>(dimAlpha);

    // At scale 1, a safe width of 360 gives min(400, 340) = 340, and a wide screen gives 400.
    const float width = std::min(panelWidth * scale_, app.screen.safe.width() - screenMargin * scale_);
    // The panel is added before the texts so that it lies behind them, with height 0 until theirs
    // are known.
    auto& panel = add<RoundedRectangle>(Size{width, 0}, cornerRadius * scale_, colorModule::popup);
    panel.setStroke(colorModule::textBrown2, rimWidth * scale_);

    Text& text = addText(message.text, Align::left, 0.85f * width);
    text.setPosition(center);
    Text& title = addText(message.title, Align::left, width - 2 * margin * scale_);
    // The gap under the title is as high as the title, so a second line would push the buttons off the panel.
    title.shrinkToFit({.height = 1.5f * fontSize * scale_, .step = 1});
    title.setPosition({center.x, text.bounds().top - 1.5f * title.height()});

    if (message.buttons.empty())
        message.buttons.push_back({language::ok});
    const float rowHeight =
        addButtons(std::move(message.buttons), {center.x + width / 2 - 1.5f * margin * scale_,
                                                text.bounds().bottom + (spacing + buttonGap) * scale_});

    // At scale 1 the fixed part is 80 + 60 + 20 = 160, to which the three measured heights are
    // added.
    panel.setHeight(text.height() + title.height() + rowHeight +
                    (2 * spacing + 2 * margin + buttonGap) * scale_);
    panel.place(anchor::top, {center.x, title.bounds().top - margin * scale_});
}

Text& MessageBox::addText(std::string_view text, Align align, float wrapWidth) {
    return add<Text>(
        text, shadowText(fontSize * scale_, {.ink = ink::plainDark, .align = align, .wrapWidth = wrapWidth}));
}

float MessageBox::addButtons(std::vector<MessageButton> buttons, Vec2 topRight) {
    const Text* previous = nullptr;
    for (MessageButton& button : buttons) {
        Text& label = addText(button.label, Align::center);
        // `anchor::top` is the middle of the upper edge, so 0.5 of the 0.7 widths only reaches the
        // label's right side. The gap is thus 40 plus a fifth of the width: 50 for a label 50 wide
        // at scale 1.
        if (previous)
            label.place(anchor::top, {previous->bounds().left - 2 * buttonGap * scale_ - 0.7f * label.width(),
                                      topRight.y});
        else
            label.place(anchor::topRight, topRight);
        addTouchArea(label, std::move(button.action));
        previous = &label;
    }
    return previous ? previous->height() : 0;
}

void MessageBox::addTouchArea(const Text& label, Callback action) {
    const Rect bounds = label.bounds().grown(touchMargin * scale_);
    auto& area = add<Rectangle>(bounds.size(), colors::transparent);
    area.setPosition(bounds.center());
    // The closure takes the action over because the vector of buttons is gone once `addButtons`
    // returns.
    area.onTouch([this, action = std::move(action)](const Touch& touch) {
        if (touch.phase == TouchPhase::began)
            app_.audioModule.play(Sound::tapCell);
        else if (touch.isRelease())
            close(action);
        return true;
    });
}

void MessageBox::close(const Callback& action) {
    // The box stays for a moment after closing begins; the flag keeps another release or the back
    // key from running a second action in that time.
    if (std::exchange(isClosing_, true))
        return;
    // Removal is delayed because `action` may belong to the touch area's closure, which must
    // outlive the call.
    after(closingDelay, [this] { remove(); });
    if (action)
        action();
}

} // namespace quarvel
