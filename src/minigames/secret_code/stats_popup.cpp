/*
 * Builds the panel with the title, the statistics and two buttons, and slides it in from the
 * constructor. The first `showHideGroup()` call opens it and then reveals the code, if there is
 * one; a button's call closes it and then runs that button's callback. The revealed code is a
 * child of the panel, so it moves and scales with it but fades on its own.
 */
#include "minigames/secret_code/stats_popup.h"

#include "app/application.h"
#include "app/texts/language.h"
#include "app/widgets/shadow_text.h"
#include "app/widgets/touch_button.h"
#include "minigames/secret_code/code_pictures.h"
#include "minigames/secret_code/stats_table.h"

namespace quarvel {
namespace {

// The frame is centred on the panel's origin, so its top is at -212 and its bottom at 212.
constexpr Rect panelFrame = Rect::around({}, {405, 424});
constexpr Duration slideTime = 500ms;

/// The screen height that the centred panel needs with the revealed code above it.
constexpr float neededHeight = 680;

} // namespace

StatsPopup::StatsPopup(Application& app, StatsPopupOptions options)
    : Group(app.stage), app_(app), popup_(add<SlidingPopup>(dimLayer_, panelFrame.height(), slideTime)) {
    panel_.setPosition(app.screen.center());
    // On a visible height of 544 the panel is scaled to 0.8; from 680 on it keeps its full size.
    panel_.setScale(std::min(app.screen.visible.height() / neededHeight, 1.0f));
    reveal_.setAlpha(0);

    addContents(options.title, options.stats);
    const language::PanelButtons& captions = language::settLabel[app.lang()];
    addButton(GlobalFrame::home, captions.menu, -1, std::move(options.onMenu));
    addButton(GlobalFrame::restart, captions.newCode, 1, std::move(options.onNewCode));

    // The code is moved into the callback because `options` is gone by the time the panel has
    // arrived.
    popup_.showHideGroup([this, code = std::move(options.revealedCode)] {
        if (!code.empty())
            revealCode(code);
    });
}

void StatsPopup::addContents(std::string_view title, const rules::ShownCodeStats& stats) {
    constexpr float titleMargin = 30;
    constexpr float tableMargin = 20;
    panel_.add<Image>("assets/img/popup1.png", panelFrame.size());

    Text& titleText = panel_.add<Text>(title, shadowText(30));
    titleText.shrinkToFit({.width = panelFrame.width() - titleMargin});
    titleText.place(anchor::top, {0, panelFrame.top + 20});

    Text& heading = panel_.add<Text>(language::secretCode::statsColumn[app_.lang()].heading, shadowText(24));
    heading.place(anchor::top, {0, titleText.bounds().bottom + 50});

    panel_.add<StatsTable>(app_, stats, panelFrame.width() - tableMargin).setY(heading.bounds().bottom + 15);
}

void StatsPopup::addButton(int frame, std::string_view caption, float side, Callback onGone) {
    constexpr Size size{136, 65};
    constexpr float halfGap = 20;
    // This margin also has to hold the caption, which starts 2 below the button. The button ends
    // at 162 and its caption starts at 164, inside the frame's 212.
    constexpr float bottomMargin = 50;
    auto& button = panel_.add<TouchButton>(app_, globalSheet, frame, size);
    // The centres come out at 88 to either side, which leaves 40 between the buttons.
    button.setPosition(
        {side * (halfGap + size.width / 2), panelFrame.bottom - bottomMargin - size.height / 2});
    button.addLabel(caption, shadowText(16), -halfGap).place(anchor::top, {0, size.height / 2 + 2});

    // Presses count only while the popup is fully open, because `showHideGroup()` would otherwise
    // be called again in the middle of a slide.
    button.onPress({.exposure = 0.2f, .rest = 1000ms, .accepts = [this] { return popup_.isOpen(); }},
                   [this, onGone = std::move(onGone)] {
                       // A press soon after the opening can meet the 300 ms fade-in, which must
                       // stop or it would work against this fade-out.
                       reveal_.stopAnimations();
                       reveal_.animate().to({.alpha = 0}, 100ms);
                       popup_.showHideGroup(onGone);
                   });
}

void StatsPopup::revealCode(std::string_view code) {
    constexpr float labelBottom = panelFrame.top - 70;
    constexpr float digitSide = 60;
    const std::string_view words = language::secretCode::statsColumn[app_.lang()].revealLabel;
    Text& label = reveal_.add<Text>(words, shadowText(30, {.ink = ink::plainLight}));
    label.place(anchor::bottom, {0, labelBottom});
    addPlate(label.bounds().united(
        Rect::around({0, labelBottom + digitSide / 2}, {digitSide * rules::codeLength, digitSide})));

    // This is the centre of the first digit. For a code of four digits the centres are -90, -30,
    // 30 and 90.
    float x = -digitSide * (rules::codeLength - 1) / 2;
    for (const char digit : code) {
        reveal_.add<Image>(codeDigitFile(digit - '0'), Size::square(digitSide))
            .setPosition({x, labelBottom + digitSide / 2});
        x += digitSide;
    }
    reveal_.animate().to({.alpha = 1}, 300ms);
}

// Without it the dimmed digits of the board would show between those of the code.
void StatsPopup::addPlate(const Rect& contents) {
    // These are totals for both sides: the plate reaches 25 past the contents at the left and
    // right and 4 at the top and bottom.
    constexpr Size margins{50, 8};
    constexpr float cornerRadius = 18;
    auto& plate = reveal_.add<RoundedRectangle>(
        Size{contents.width() + margins.width, contents.height() + margins.height}, cornerRadius,
        colorModule::textBrown);
    plate.setStroke(colorModule::popup, 2);
    plate.setPosition(contents.center());
    // The label was added before the plate and would be covered by it.
    plate.toBack();
}

} // namespace quarvel
