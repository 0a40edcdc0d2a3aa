/*
 * Builds a panel with a title and an advice line, invisible at first, and slides it in and out on
 * demand. The constructor leaves both texts empty, so updateLanguage has to run before the notice
 * has words to show, and again for a new language. myNotif and dismiss animate the group as a
 * whole, and each stops what is running before it starts its own.
 */
#include "board/hud/out_of_moves_notice.h"

#include "app/sheets.h"
#include "app/texts/language.h"
#include "app/widgets/shadow_text.h"

namespace quarvel {
namespace {

constexpr float lineGap = 10;

Size panelSize(const PlayLayout& layout) {
    constexpr Size full{500, 139};
    const float room = layout.area.width() - 20;
    // With an area 420 wide, room is 400 and the factor 0.8, which gives 400 by 111.2.
    return full * (room < full.width ? room / full.width : layout.pick(1.0f, 0.77f));
}

Text& addLine(Group& parent, const Image& panel, float size, Color color) {
    return parent.add<Text>("", shadowText(size, {.ink = {color}, .wrapWidth = 0.9f * panel.width()}));
}

} // namespace

OutOfMovesNotice::OutOfMovesNotice(Stage& stage, const PlayLayout& layout)
    : Group(stage), panel_(add<Image>(globalSheet, GlobalFrame::noticePanel, panelSize(layout))),
      title_(addLine(*this, panel_, layout.pick(24, 19), colorModule::textTitle)),
      advice_(addLine(*this, panel_, layout.pick(22, 17), colorModule::textBrownShadow)) {
    setAlpha(0);
    panel_.setPosition(layout.visible.center());
    panel_.setAlpha(0.95f);
}

void OutOfMovesNotice::updateLanguage(Language language) {
    title_.setText(language::outOfMoves[language].title);
    advice_.setText(language::outOfMoves[language].text);
    // Centres the pair of lines on the panel. Heights of 24 and 36 give a half of 35: the title
    // spans -35 to -11, the advice -1 to 35.
    const float half = (title_.height() + lineGap + advice_.height()) / 2;
    title_.setPosition({panel_.x(), panel_.y() - half + title_.height() / 2});
    advice_.setPosition({panel_.x(), panel_.y() + half - advice_.height() / 2});
}

void OutOfMovesNotice::myNotif() {
    constexpr float lowered = 50;
    constexpr Duration slideTime = 500ms;
    stopAnimations();
    // Only the position jumps back. The alpha fades on from its present value.
    setY(lowered);
    animate()
        .to({.y = 0, .alpha = 1}, slideTime, ease::outCubic)
        .wait(2500ms)
        .to({.y = lowered, .alpha = 0}, slideTime, ease::outCubic);
}

void OutOfMovesNotice::dismiss() {
    stopAnimations();
    if (alpha() > 0)
        animate().to({.alpha = 0}, 100ms);
}

} // namespace quarvel
