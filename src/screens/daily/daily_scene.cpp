/*
 * Builds the calendar once and refills it on each visit. The constructor fixes the date to play
 * and creates the widgets with empty texts; willShow sets the texts, chooses between play button
 * and solved panel, and calls showMonth. The arrows call showMonth too, which stores the month in
 * shown_, fills the grid and gems, and ends with placeControls.
 */
#include "screens/daily/daily_scene.h"

#include "app/application.h"
#include "app/texts/language.h"
#include "app/widgets/shadow_text.h"
#include "app/widgets/trophies.h"
#include "platform/calendar.h"
#include "rules/text.h"

#include <fmt/core.h>

namespace quarvel {
namespace {

// Doubles as the off switch of an arrow, whose presses are accepted at an alpha of exactly 1.
constexpr float inactiveAlpha = 0.3f;

} // namespace

// The arrows count from shown_, which showMonth sets to the first of a month. One day less is the
// last day of the month before, and 1 March plus 31 days is 1 April.
DailyScene::DailyScene(Application& app)
    : Scene(app.stage), app_(app),
      today_(app.myModule.daily.dateToPlay().value_or(app.platform.calendar.today())),
      header_(add<HeaderBar>(app)), grid_(add<MonthGrid>()), gemTable_(add<GemTable>()),
      previous_(addArrow(CalendarFrame::previousMonth, [this] { showMonth(shown_.plusDays(-1)); })),
      next_(
          addArrow(CalendarFrame::nextMonth, [this] { showMonth(shown_.plusDays(shown_.daysInMonth())); })) {
    const ScreenMetrics& screen = app.screen;
    header_.addBackButton([this] { app_.scenes.gotoScene(sceneName::menu); });
    title_ = &header_.addTitle("");
    // In portrait the grid's origin goes up by 2.5 cells, which centres a month of six rows: their
    // centres lie 0 to 5 cells below the origin.
    grid_.setPosition(screen.center() -
                      screen.pick(Vec2{0, 2.5f * grid_.cellSize()},
                                  Vec2{screen.visible.width() / 4, 1.35f * grid_.cellSize()}));
    // Has to follow the placing of the grid, whose bounds the headings are measured from.
    addHeadings();
    addPlayButton();
    addSolvedPanel();
}

void DailyScene::willShow() {
    updateLanguage();
    // Asked on each visit, as the board may have been solved since the last one.
    const bool isSolved = app_.myModule.daily.dailyJson.isSolved(today_);
    play_->setVisible(!isSolved);
    solvedPanel_->setVisible(isSolved);
    showMonth(today_);
}

void DailyScene::addHeadings() {
    const ScreenMetrics& screen = app_.screen;
    monthTitle_ = &add<Text>("", shadowText(screen.pick(28, 18)));
    auto& trophy = add<Image>(starsSheet, StarsFrame::crownFirst, Size::square(screen.pick(43, 36)));
    counter_ = &add<Text>("", shadowText(screen.pick(17, 14)));

    if (screen.isLandscape()) {
        monthTitle_->setPosition({gemTable_.x(), (header_.bottom() + gemTable_.bounds().top) / 2});
        trophy.setPosition({screen.center().x, header_.bottom() + 10 + trophy.height() / 2});
    } else {
        monthTitle_->setPosition({grid_.x(), grid_.headingTop() - 30 - monthTitle_->height() / 2});
        // The grid's right edge is the same for any month, so half a cell in from it lies the
        // centre of the last column.
        const float saturdayX = grid_.cellBounds(today_).right - grid_.cellSize() / 2;
        trophy.setPosition({saturdayX, (header_.bottom() + monthTitle_->bounds().top) / 2});
    }
    counter_->place(anchor::top, {trophy.x(), trophy.bounds().bottom});
}

TouchButton& DailyScene::addArrow(int frame, Callback action) {
    auto& arrow = add<TouchButton>(app_, calendarSheet, frame, Size::square(app_.screen.pick(60, 34)));
    // The arrow's own alpha decides whether a press counts, so showMonth turns an arrow on or off
    // just by setting it.
    arrow.onPress({.rest = 0ms, .accepts = [&arrow] { return arrow.alpha() == 1; }}, std::move(action));
    return arrow;
}

void DailyScene::addPlayButton() {
    const ScreenMetrics& screen = app_.screen;
    play_ =
        &add<TouchButton>(app_, calendarSheet, CalendarFrame::play, Size{314, 60} * screen.pick(1.0f, 0.6f));
    play_->onPress({.rest = 50ms}, [this] { app_.scenes.gotoScene(sceneName::game); });
    playLabel_ = &play_->addLabel("", shadowText(screen.pick(24, 16), {.ink = ink::darkest}));
}

void DailyScene::addSolvedPanel() {
    constexpr Size fullSize{400, 60};
    const ScreenMetrics& screen = app_.screen;
    // Shrinks further when the safe area is narrow: at a width of 360 in portrait the scale is
    // (360 - 20) / 400 = 0.85, and the panel 340 wide.
    const Size size =
        fullSize * std::min(screen.pick(1.0f, 0.7f), (screen.safe.width() - 20) / fullSize.width);
    solvedPanel_ = &add<Group>(size);
    solvedPanel_->add<Image>("assets/img/todayRect2.png", size);
    solvedText_ = &solvedPanel_->add<Text>("", shadowText(screen.pick(24, 16), {.ink = ink::light}));
    solvedText_->shrinkToFit({.width = size.width - screen.pick(40, 20)});

    comeBack_ = &solvedPanel_->add<Text>("", shadowText(screen.pick(20, 14)));
    // Hangs below the plate as a child of the panel, so it moves and hides with it. The panel's
    // size leaves it out, which is why placeControls tests its bounds separately.
    comeBack_->place(anchor::top, {0, size.height / 2 + 10});
    if (!screen.isLandscape())
        comeBack_->shrinkToFit({.width = size.width - 15});
}

void DailyScene::updateLanguage() {
    const Language lang = app_.lang();
    title_->setText(language::dailyChallenge[lang]);
    grid_.updateLanguage(lang);
    gemTable_.updateLanguage(lang);
    playLabel_->setText(language::playText[lang]);
    solvedText_->setText(language::todayPuzzle[lang]);
    comeBack_->setText(language::comeBackTomorrow[lang]);
}

// Takes any day of the month. The calls that fill the widgets use the month passed in, while
// placeControls works from shown_.
void DailyScene::showMonth(const rules::Date& month) {
    shown_ = {month.year, month.month, 1};
    const rules::DailyRecord& record = app_.myModule.daily.dailyJson;
    const rules::DailyMonth& wins = record.month(month.year, month.month);
    const bool isCurrent = month.year == today_.year && month.month == today_.month;
    const bool marksToday = isCurrent && !record.isSolved(today_);

    // The names are one text parted by spaces, so a translation needs twelve names without a space
    // inside. Months count from 1, the pieces from 0.
    const std::vector<std::string> names = rules::split(language::months[app_.lang()], " ");
    monthTitle_->setText(fmt::format("{} {}", names[static_cast<std::size_t>(month.month - 1)], month.year));
    counter_->setText(fmt::format("{}/{}", wins.days.size(), month.daysInMonth()));
    grid_.show(month, wins.days, marksToday ? std::optional(today_.day) : std::nullopt);
    gemTable_.show(wins.gems);
    // Going back is possible while an earlier month has wins; going forward ends at the month of
    // today_.
    previous_.setAlpha(record.hasWinsBefore(month.year, month.month) ? 1 : inactiveAlpha);
    next_.setAlpha(isCurrent ? inactiveAlpha : 1);
    placeControls();
}

// The controls keep their place under the current month, and give way only to a month of more rows.
void DailyScene::placeControls() {
    const ScreenMetrics& screen = app_.screen;
    // With five rows in today's month, a month of four leaves the controls where they are, and one
    // of six pushes them down a row.
    const Rect cells = grid_.cellBounds(today_).united(grid_.cellBounds(shown_));
    const float margin = cells.left - layoutArea(screen).left;
    const float arrowSide = previous_.width();

    float top = cells.bottom + screen.pick(40, 10);
    // The arrows stand beside the grid if the margin has room for one. With a side of 60, a margin
    // of 100 puts them in its middle, 50 out; a margin of 300 stops at 90, which keeps them near
    // the grid.
    if (margin >= arrowSide) {
        const float offset = std::min(margin / 2, 1.5f * arrowSide);
        previous_.setPosition({cells.left - offset, screen.center().y});
        next_.setPosition({cells.right + offset, screen.center().y});
    } else {
        previous_.setPosition({cells.left + arrowSide / 2, cells.bottom + arrowSide / 2});
        next_.setPosition({cells.right - arrowSide / 2, previous_.y()});
        // With the arrows under the grid, the button and the panel start below them.
        top = previous_.bounds().bottom + 30;
    }
    play_->setPosition({screen.center().x, top + play_->height() / 2});
    solvedPanel_->setPosition({screen.center().x, top + solvedPanel_->height() / 2});
    // Comes after the panel is placed, since the text's stage bounds move with it. In portrait the
    // text is hidden when it would reach the gem table.
    comeBack_->setVisible(screen.isLandscape() || comeBack_->stageBounds().bottom < gemTable_.bounds().top);
}

} // namespace quarvel
