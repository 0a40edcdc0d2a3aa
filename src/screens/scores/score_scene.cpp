/*
 * Builds five score rows and two mode tabs once, then only changes their texts, frames and marker.
 * Rows are matched by position: the order in addRows() must be that of the period names and of the
 * scores in updateScores(). A visit shows the mode being played, or the last one shown if that is
 * Daily. A tab press goes through the same updateScores(), which records the mode in shown_.
 */
#include "screens/scores/score_scene.h"

#include "app/application.h"
#include "app/texts/language.h"
#include "app/widgets/shadow_text.h"
#include "app/widgets/trophies.h"
#include "rules/text.h"
#include "screens/fit_alike.h"

#include <array>

namespace quarvel {
namespace {

using rules::Mode;

constexpr Duration crownTime = 500ms;
constexpr Duration crownDelay = 500ms;

struct TableLayout {
    // left is worked out from width, so width must stay declared before it. A safe width of 400
    // gives a table of 370, which starts at 15 if the screen's centre is at 200.
    explicit TableLayout(const ScreenMetrics& screen)
        : width(std::min(screen.safe.width() - 30, 500.0f)), left(screen.center().x - width / 2),
          pitch(screen.pick(90, 45)), indent(screen.pick(70, 50)), fontSize(screen.pick(23, 16)) {}

    float width;
    float left;
    float pitch;
    /// Of the labels, from the table's left edge.
    float indent;
    float fontSize;
};

} // namespace

ScoreScene::ScoreScene(Application& app) : Scene(app.stage), app_(app) {
    auto& header = add<HeaderBar>(app);
    header.addReturnButton();
    title_ = &header.addTitle("");
    addRows(header.bottom() + app.screen.pick(100, 30));
    addTabs();
}

void ScoreScene::willShow() {
    updateLanguage();
    updateScores(app_.myModule.mode == Mode::daily ? shown_ : app_.myModule.mode);
}

void ScoreScene::didShow() {
    // The crown waits half a second after the scene has appeared; a change of tab plays it at
    // once.
    after(crownDelay, [this] { crown_->play(); });
}

void ScoreScene::addRows(float top) {
    const Size iconSize = Size::square(app_.screen.pick(43, 30));
    float y = top;
    for (const int frame : {StarsFrame::today, StarsFrame::week, StarsFrame::month, StarsFrame::year}) {
        addRow(add<Image>(starsSheet, frame, iconSize), y);
        y += TableLayout(app_.screen).pitch;
    }
    // The fifth row, for the best score ever, has an animated icon, kept in crown_ to be played
    // later.
    crown_ = &add<Sprite>(starsSheet, crown(crownTime), iconSize);
    addRow(*crown_, y);
}

// Adds one label and one value together, so both vectors share the row's index. The label is
// anchored at its left and the score at its right, so longer numbers grow inwards.
void ScoreScene::addRow(Image& icon, float y) {
    const TableLayout table(app_.screen);
    icon.place(anchor::left, {table.left, y});
    labels_.push_back(&add<Text>("", shadowText(table.fontSize)));
    labels_.back()->place(anchor::left, {table.left + table.indent, y});
    values_.push_back(&add<Text>("", shadowText(table.fontSize)));
    values_.back()->place(anchor::right, {table.left + table.width, y});
    add<Image>("assets/img/dividerScores.png", Size{table.width + 20, app_.screen.pick(8.0f, 5.6f)})
        .setPosition({app_.screen.center().x, y + table.pitch / 2});
}

void ScoreScene::addTabs() {
    constexpr Size fullSize{200, 64};
    const ScreenMetrics& screen = app_.screen;
    const float scale = screen.pick(1.0f, 0.7f);
    // A tab takes at most half the safe width: at 360 the scale falls to 0.9 and each is 180 wide.
    const Size size = fullSize * std::min(scale, screen.safe.width() / 2 / fullSize.width);
    // The free width is shared equally between the two sides and the middle. At 500 with tabs of
    // 200, each part is about 33 and the tab centres lie about 117 from the screen's centre.
    const float gap = 0.3333f * (screen.safe.width() - 2 * size.width);
    const float offset = (gap + size.width) / 2;
    const float y = layoutArea(screen).bottom - screen.pick(30, 10) - size.height / 2;

    addTab(Mode::classic, {screen.center().x - offset, y}, size);
    addTab(Mode::dynamic, {screen.center().x + offset, y}, size);
    marker_ = &add<Image>("assets/img/signScore.png", Size{40, 37} * scale);
    // Stands on the tabs' upper edge; its x is a placeholder until updateScores() moves it over
    // the chosen tab.
    marker_->place(anchor::bottom, {0, y - size.height / 2});
}

void ScoreScene::addTab(Mode mode, Vec2 center, Size size) {
    auto& button = add<TouchButton>(app_, modeBttnSheet, ModeTabFrame::unselected, size);
    button.setPosition(center);
    button.onPress({.pressSound = Sound::tapCell,
                    .exposure = 0,
                    .delay = 0ms,
                    .rest = 0ms,
                    .accepts = [this, mode] { return mode != shown_; }},
                   [this, mode] {
                       updateScores(mode);
                       crown_->play();
                   });
    const TextStyle style = shadowText(app_.screen.pick(30, 21), {.ink = ink::light});
    // Tabs are added in the order of the words in language::modes, Classic first.
    tabs_.push_back({mode, &button, &button.addLabel("", style, app_.screen.pick(24, 17))});
}

void ScoreScene::updateLanguage() {
    const Language lang = app_.lang();
    title_->setText(language::paused[lang].scoresRow);
    const std::vector<std::string> modeNames = rules::split(language::modes[lang], " ");
    for (std::size_t tab = 0; tab < tabs_.size(); ++tab)
        tabs_[tab].label->setText(modeNames[tab]);

    const std::vector<std::string> periods = rules::split(language::scores[lang], "|");
    for (std::size_t row = 0; row < labels_.size(); ++row)
        labels_[row]->setText(periods[row]);
    const TableLayout table(app_.screen);
    // The labels start at the indent and must leave room for the score: a table of 370 with an
    // indent of 70 and 50 set aside leaves them 250.
    fitAlike(labels_, table.fontSize, {.width = table.width - table.indent - app_.screen.pick(50, 30)});
}

void ScoreScene::updateScores(Mode mode) {
    shown_ = mode;
    for (const Tab& tab : tabs_) {
        tab.button->face().setFrame(tab.mode == mode ? ModeTabFrame::selected : ModeTabFrame::unselected);
        if (tab.mode == mode)
            marker_->setX(tab.button->x());
    }
    const rules::HighScores record = app_.myModule.highScores.stored(mode);
    // In the order of the rows, from today to best ever.
    const std::array bests{record.todayBestScore, record.weekBestScore, record.monthBestScore,
                           record.yearBestScore, record.bestEverScore};
    for (std::size_t row = 0; row < values_.size(); ++row)
        values_[row]->setText(std::to_string(bests[row]));
}

} // namespace quarvel
