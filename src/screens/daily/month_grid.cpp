/*
 * Draws a month as images on a grid of square cells and answers where its cells lie. The
 * constructor makes the weekday names and the line, which stay, while show refills cells_ alone.
 * Drawing and bounds both go through cellCenter, so they agree, and cellBounds works for months
 * that are not shown.
 */
#include "screens/daily/month_grid.h"

#include "app/sheets.h"
#include "app/texts/language.h"
#include "app/widgets/shadow_text.h"
#include "engine/image.h"
#include "engine/stage.h"
#include "rules/text.h"

namespace quarvel {
namespace {

constexpr int daysPerWeek = 7;

// Rounded down to whole units: a safe width of 320 gives 300 / 7, so 42.
float fittingCellSize(const ScreenMetrics& screen) {
    return std::min(screen.pick(55, 29), std::floor((screen.safe.width() - 20) / daysPerWeek));
}

} // namespace

MonthGrid::MonthGrid(Stage& stage) : Group(stage), cellSize_(fittingCellSize(stage.screen())) {
    const ScreenMetrics& screen = stage.screen();
    const float namesY = -cellSize_ - 10;
    for (int column = 0; column < daysPerWeek; ++column) {
        Text& name = add<Text>("", shadowText(screen.pick(22, 15)));
        name.setPosition({columnX(column), namesY});
        name.shrinkToFit({.width = cellSize_});
        weekdayNames_.push_back(&name);
    }
    add<Image>(calendarSheet, CalendarFrame::line, Size{daysPerWeek * cellSize_ + 4, screen.pick(6, 4)})
        .setY(namesY + screen.pick(24, 15));
}

void MonthGrid::updateLanguage(Language lang) {
    const std::vector<std::string> names = rules::split(language::weekDays[lang], ",");
    // The translation must supply a name for each of the seven columns.
    for (std::size_t column = 0; column < weekdayNames_.size(); ++column)
        weekdayNames_[column]->setText(names[column]);
}

void MonthGrid::show(const rules::Date& month, std::span<const int> solvedDays,
                     std::optional<int> markedDay) {
    const auto put = [&](int frame, int day, float side) {
        cells_.add<Image>(calendarSheet, frame, Size::square(side)).setPosition(cellCenter(month, day));
    };
    cells_.clear();
    // Added in layer order: the mark, the number, then the star.
    if (markedDay)
        put(CalendarFrame::today, *markedDay, stage().screen().pick(60, 34));
    // The sheet's frame for a day has that day's number.
    for (int day = 1; day <= month.daysInMonth(); ++day)
        put(day, day, cellSize_);
    for (const int day : solvedDays)
        put(CalendarFrame::solvedStar, day, cellSize_);
}

Rect MonthGrid::cellBounds(const rules::Date& month) const {
    const float lastRowY = cellCenter(month, month.daysInMonth()).y;
    // The corners are cell centres, hence the half cell added around them.
    return Rect{x() + columnX(0), y(), x() + columnX(daysPerWeek - 1), y() + lastRowY}.grown(cellSize_ / 2);
}

float MonthGrid::columnX(int column) const {
    constexpr int middleColumn = daysPerWeek / 2;
    return static_cast<float>(column - middleColumn) * cellSize_;
}

Vec2 MonthGrid::cellCenter(const rules::Date& month, int day) const {
    // If the month starts on weekday 3, two cells stay blank; day 13 is then cell 14, in row 2,
    // column 0.
    const int blanksBefore = rules::Date{month.year, month.month, 1}.weekday() - 1;
    const int cell = blanksBefore + day - 1;
    const int row = cell / daysPerWeek;
    return {columnX(cell % daysPerWeek), static_cast<float>(row) * cellSize_};
}

} // namespace quarvel
