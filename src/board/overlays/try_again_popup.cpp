/*
 * Builds the popup from top to bottom: a row with the result, the board's picture in the space
 * that is left, then the two buttons. Daily mode shows the gems still to collect, the other modes
 * the score. Once everything is placed the popup slides in, and either button takes it out through
 * leave before going on.
 */
#include "board/overlays/try_again_popup.h"

#include "app/application.h"
#include "app/texts/language.h"
#include "app/widgets/digit_row.h"
#include "app/widgets/panel.h"
#include "app/widgets/shadow_text.h"
#include "app/widgets/trophies.h"

namespace quarvel {
namespace {

/// Between the gem or the word and the digits after it.
constexpr float digitGap = 10;
constexpr float buttonHeight = 70;

/// Lays out a caption and its digits from `left` on.
void placeRow(DisplayObject& caption, DigitRow& digits, float left, float y) {
    // The caption hangs from its left edge but the digits are placed by their centre, hence the
    // half width.
    caption.place(anchor::left, {left, y});
    digits.setPosition({left + caption.width() + digitGap + digits.width() / 2, y});
}

} // namespace

// The hidden offset is half the screen plus half the frame plus 1, which puts a centred frame just
// below the screen: heights of 800 and 500 give 651, so the frame's top lies at 400 + 651 - 250 =
// 801.
TryAgainPopup::TryAgainPopup(Application& app, const LostGame& game)
    : ResultOverlay(app, 0.7f,
                    (app.screen.visible.height() + PanelLayout::on(app.screen).frame.height()) / 2 + 1) {
    const ScreenMetrics& screen = app.screen;
    auto& panel =
        popup().add<Panel>(app, PanelLayout::on(screen), GlobalFrame::innerPanel, screen.pick(30, 16));
    panel.title().setText(language::tryAgain[app.lang()]);

    const Rect& inset = panel.inset();
    const float margin = screen.pick(25, 15);
    const float rowHeight = screen.pick(50, 30);
    const float rowY = inset.top + margin + rowHeight / 2;
    if (app.myModule.mode == rules::Mode::daily)
        addGemsLeft(game.goalsLeft, rowY, rowHeight);
    else
        addScore(game.score, rowY);

    // Without a picture the space stays empty. With one, its height is the inset's less the row, a
    // margin above and below the row, and 3 units at the bottom.
    if (game.boardPicture) {
        popup()
            .add<Image>(game.boardPicture, Size::square(inset.height() - rowHeight - 2 * margin - 3))
            .place(anchor::top, {inset.center().x, rowY + rowHeight / 2 + margin});
    }
    addButtons(panel, game);

    dimLayer().animate().to({.alpha = 0.85f}, 500ms, ease::inCubic);
    slideIn(ease::inOutBack);
}

void TryAgainPopup::addGemsLeft(int count, float y, float gemSize) {
    const ScreenMetrics& screen = app().screen;
    Image& plate = popup().add<Image>("assets/img/backGem.png", screen.pick(Size{150, 70}, Size{85, 40}));
    plate.setPosition({screen.center().x, y});
    plate.setAlpha(0.5f);

    Image& gem = popup().add<Image>(gemFile(app().myModule.daily.gemToPlay()), Size::square(gemSize));
    auto& digits = popup().add<DigitRow>(count, DigitStyle::small());
    // The gem alone is centred first. Only digits that would stick out of the plate make the whole
    // row centred instead: with a gem of 50 on a plate of 150, the digits start 35 right of the
    // centre and have 40 units before that happens.
    placeRow(gem, digits, screen.center().x - gemSize / 2, y);
    if (digits.bounds().right > plate.bounds().right)
        placeRow(gem, digits, screen.center().x - (gemSize + digitGap + digits.width()) / 2, y);
}

void TryAgainPopup::addScore(int score, float y) {
    const ScreenMetrics& screen = app().screen;
    Text& word = popup().add<Text>(std::string(language::scoreWord[app().lang()]) + " :",
                                   shadowText(screen.pick(24, 14), {.ink = ink::plainLight}));
    auto& digits = popup().add<DigitRow>(score, DigitStyle::small());
    placeRow(word, digits, screen.center().x - (word.width() + digitGap + digits.width()) / 2, y);
}

void TryAgainPopup::addButtons(Panel& panel, const LostGame& game) {
    const ButtonOptions options{.exposure = 0.2f, .rest = untilReactivated};
    const language::PanelButtons& captions = language::settLabel[app().lang()];

    const auto menu = panel.addMenuButton(buttonHeight);
    menu.caption.setText(captions.menu);
    menu.button.onPress(options, [this] {
        if (!leave())
            return;
        app().scenes.gotoScene(sceneName::menu);
    });

    const auto restart = panel.addRestartButton(buttonHeight);
    restart.caption.setText(captions.restart);
    // The callback is copied, since game is only borrowed for the constructor and the press comes
    // later.
    restart.button.onPress(options, [this, onRestart = game.onRestart] {
        if (leave())
            onRestart();
    });
}

} // namespace quarvel
