/*
 * Builds the frame of the page once, and its text anew each time the scene is about to be shown,
 * in the language then set. The lines are stacked from the top: each helper returns where its text
 * ends, and the next one starts a gap below that. Heights cannot be fixed beforehand, because the
 * wrapping depends on the words and on the width of the screen.
 */
#include "minigames/secret_code/how_to_secret.h"

#include "app/application.h"
#include "app/texts/language.h"
#include "app/widgets/header_bar.h"
#include "app/widgets/shadow_text.h"
#include "engine/scroll_view.h"
#include "minigames/secret_code/code_pictures.h"

namespace quarvel {
namespace {

using rules::Judgement;

constexpr float headerToPage = 80;
constexpr float widestColumn = 500;
constexpr float columnMargin = 40;

constexpr float fontSize = 25;
constexpr float ruleGap = 30;
constexpr float legendGap = 60;
constexpr float legendIndent = 80;
constexpr float swatchSide = 70;

/// A heavy check mark, drawn as an emoji.
constexpr std::string_view rulePrefix = "\u2714\uFE0F ";
constexpr std::string_view legendPrefix = "-> ";

} // namespace

// The column leaves 40 of the safe width free and stops growing at 500: a safe width of 360 gives
// 320. columnLeft_ is computed from columnWidth_, so the width must stay declared first in the
// class.
HowToSecret::HowToSecret(Application& app)
    : Scene(app.stage), app_(app),
      columnWidth_(std::min(widestColumn, app.screen.safe.width() - columnMargin)),
      columnLeft_((app.screen.visible.width() - columnWidth_) / 2) {
    auto& header = add<HeaderBar>(app, HeaderOptions{.isCompactInLandscape = false});
    header.addCloseButton([this] { app_.scenes.gotoScene(sceneName::secretCode); });
    title_ = &header.addTitle("");

    const Rect& visible = app.screen.visible;
    // The page spans the full visible width, which is why the column is centred by that width and
    // not by the safe one.
    page_ = &add<ScrollView>(Rect{visible.left, header.bottom() + headerToPage, visible.right,
                                  visible.bottom - app.screen.insets.bottom});
}

void HowToSecret::changeLanguage() {
    const language::secretCode::Rules& howTo = language::secretCode::howTo[app_.lang()];
    title_->setText(howTo.title);

    // Without this, each showing would add a second set of lines over the first.
    page_->content().clear();
    float bottom = addRule(howTo.tries, 0);
    bottom = addRule(howTo.colors, bottom + ruleGap);
    bottom = addLegend(howTo.rightSpot, Judgement::rightSpot, bottom + legendGap);
    bottom = addLegend(howTo.wrongSpot, Judgement::wrongSpot, bottom + legendGap);
    bottom = addLegend(howTo.notInCode, Judgement::notInCode, bottom + legendGap);
    // One more gap below the last line keeps it off the lower edge when scrolled to the end.
    page_->setScrollHeight(bottom + legendGap);
    page_->scrollTo(0);
}

float HowToSecret::addRule(std::string_view words, float top) {
    Text& line =
        page_->content().add<Text>(std::string(rulePrefix).append(words),
                                   shadowText(fontSize, {.align = Align::left, .wrapWidth = columnWidth_}));
    line.place(anchor::topLeft, {columnLeft_, top});
    return line.bounds().bottom;
}

float HowToSecret::addLegend(std::string_view words, Judgement judgement, float top) {
    // The text wraps 80 earlier than a rule does and starts 80 further right, so both kinds end at
    // the same right edge.
    Text& line = page_->content().add<Text>(
        std::string(legendPrefix).append(words),
        shadowText(fontSize, {.align = Align::left, .wrapWidth = columnWidth_ - legendIndent}));
    line.place(anchor::topLeft, {columnLeft_ + legendIndent, top});
    page_->content()
        .add<Image>(codeSheet, frameOf(judgement), Size::square(swatchSide))
        .setPosition({columnLeft_ + swatchSide / 2, line.bounds().center().y});
    // The bottom of the text, not of the swatch, which may reach lower beside a short text; the
    // gap between legends has to make room for that.
    return line.bounds().bottom;
}

} // namespace quarvel
