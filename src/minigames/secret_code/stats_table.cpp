/*
 * Lays out four equal columns around x = 0, with labels on top, values below and lines between
 * them. Labels are made in a first pass because the tallest one decides where the values of every
 * column start. The horizontal lines come last, when the bottom is known.
 */
#include "minigames/secret_code/stats_table.h"

#include "app/application.h"
#include "app/texts/language.h"
#include "app/widgets/shadow_text.h"
#include "engine/image.h"

namespace quarvel {
namespace {

constexpr std::size_t columnCount = 4;
/// Beside a label, and above and below the values.
constexpr float padding = 10;
/// By how much the horizontal lines are shorter than the table.
constexpr float lineInset = 20;
constexpr float lineThickness = 6;

TextStyle cellStyle(const Application& app, float size, float wrapWidth = 0) {
    TextStyle style = shadowText(size, {.wrapWidth = wrapWidth});
    if (!app.isBitmapFont)
        style.font = "Roboto-Medium";
    return style;
}

} // namespace

StatsTable::StatsTable(Application& app, const rules::ShownCodeStats& stats, float width) : Group(app.stage) {
    const language::secretCode::Statistics& words = language::secretCode::statsColumn[app.lang()];
    const std::array names{words.played, words.winPercentage, words.currentStreak, words.longestStreak};
    // Names and figures are matched by position, so both lists must keep the same order and have
    // `columnCount` entries.
    const std::array figures{stats.played, stats.winPercentage, stats.currentStreak, stats.maxStreak};
    const float columnWidth = width / columnCount;

    std::array<Text*, columnCount> labels{};
    float labelsBottom = 0;
    for (std::size_t column = 0; column < columnCount; ++column) {
        // For a table 385 wide a column is 96.25, and its label wraps at 86.25.
        labels[column] = &add<Text>(names[column], cellStyle(app, 18, columnWidth - padding));
        labels[column]->shrinkToFit({.step = 1});
        labelsBottom = std::max(labelsBottom, labels[column]->height());
    }

    float bottom = 0;
    for (std::size_t column = 0; column < columnCount; ++column) {
        // With that width the left edges are -192.5, -96.25, 0 and 96.25. The first has no line,
        // so the table stays open at its sides.
        const float left = static_cast<float>(column) * columnWidth - width / 2;
        labels[column]->setPosition({left + columnWidth / 2, labelsBottom / 2});
        Text& value = add<Text>(std::to_string(figures[column]), cellStyle(app, 20));
        value.place(anchor::top, {labels[column]->x(), labelsBottom + padding});
        bottom = value.bounds().bottom + padding;
        // The line is made as long as the table is high and then turned upright around its centre.
        if (column > 0)
            addLine({left, bottom / 2}, bottom, 90);
    }
    for (const float y : {0.0f, labelsBottom, bottom})
        addLine({0, y}, width - lineInset);
}

void StatsTable::addLine(Vec2 center, float length, float rotation) {
    Image& line = add<Image>("assets/img/textsLine.png", Size{length, lineThickness});
    line.setPosition(center);
    line.setRotation(rotation);
}

} // namespace quarvel
