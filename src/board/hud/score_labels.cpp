/*
 * Places the labels once, in the constructor, by the edges of the board, and afterwards changes
 * only their words and the two trophies. showLevel has to run before wordLevel, which reads the
 * weekday_ it leaves behind. The trophies get their place in wordLevel and wordBest, because it
 * depends on the bounds of the worded caption.
 */
#include "board/hud/score_labels.h"

#include "app/texts/language.h"
#include "app/widgets/shadow_text.h"
#include "app/widgets/trophies.h"
#include "rules/text.h"

namespace quarvel {
namespace {

Text& addLabel(Group& parent, const PlayLayout& layout) {
    return parent.add<Text>("", shadowText(layout.pick(20, 12)));
}

Sprite& addTrophy(Group& parent, const Sequence& sequence, const PlayLayout& layout) {
    return parent.add<Sprite>(starsSheet, sequence, Size::square(layout.pick(35, 18)));
}

// Call it after the caption has its text. A trophy 35 high has its centre 14 above the caption, so
// its lowest 3.5 reach into the caption's box.
void putOver(const Text& caption, Sprite& trophy) {
    const Rect bounds = caption.bounds();
    trophy.setPosition({bounds.center().x, bounds.top - 0.4f * trophy.height()});
}

std::string weekdayName(int weekday, Language language) {
    // Weekdays count from 1, so 3 takes the third word. The number must not exceed the words in
    // the list.
    return rules::split(language::wDay[language], " ")[static_cast<std::size_t>(weekday - 1)];
}

} // namespace

ScoreLabels::ScoreLabels(Stage& stage, const PlayLayout& layout)
    : Group(stage), level_(addLabel(*this, layout)), levelCaption_(addLabel(*this, layout)),
      cup_(addTrophy(*this, copita, layout)), scores_(add<Group>()),
      score_(scores_.add<Text>("", shadowText(layout.pick(30, 17)))), best_(addLabel(scores_, layout)),
      bestCaption_(addLabel(scores_, layout)), crown_(addTrophy(scores_, crown(400ms), layout)) {
    const float boardLeft = layout.centerX() - layout.grid.width() / 2;
    const float boardRight = layout.centerX() + layout.grid.width() / 2;
    const float bottom = layout.boardTop() - 10;
    // A line has more room above and below its letters than a caption and its value need between them.
    const float captionBottom = bottom - 0.8f * level_.height();

    level_.place(anchor::bottomLeft, {boardLeft + 15, bottom});
    levelCaption_.place(anchor::bottomLeft, {boardLeft + 10, captionBottom});
    score_.setPosition({layout.centerX(), (layout.topBar.bottom + layout.boardTop()) / 2});
    best_.place(anchor::bottomRight, {boardRight - 15, bottom});
    // Takes its right edge from best_, which therefore has to be placed first.
    bestCaption_.place(anchor::bottomRight, {best_.x(), captionBottom});
}

void ScoreLabels::showLevel(rules::Mode mode, int levelNumber, const rules::Date& today) {
    const bool isDaily = mode == rules::Mode::daily;
    // The score, the best score, its caption and the crown share this group, so one call hides
    // them together.
    scores_.setVisible(!isDaily);
    level_.setText(std::to_string(isDaily ? today.day : levelNumber));
    // Emptied outside the daily mode, so that wordLevel goes back to the ordinary caption.
    weekday_ = isDaily ? std::optional(today.weekday()) : std::nullopt;
}

void ScoreLabels::wordLevel(Language language) {
    levelCaption_.setText(weekday_ ? weekdayName(*weekday_, language)
                                   : std::string(language::stage2[language]));
    putOver(levelCaption_, cup_);
}

void ScoreLabels::wordBest(Language language) {
    bestCaption_.setText(language::best[language]);
    putOver(bestCaption_, crown_);
}

void ScoreLabels::setScore(int score) {
    score_.setText(std::to_string(score));
}

void ScoreLabels::setBest(int best) {
    best_.setText(std::to_string(best));
}

} // namespace quarvel
