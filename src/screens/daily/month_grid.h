// A month as seven columns of days under the names of the weekdays.
#pragma once

#include "app/texts/localized.h"
#include "engine/group.h"
#include "engine/text.h"
#include "rules/date.h"

#include <optional>
#include <span>
#include <vector>

namespace quarvel {

/// Its origin is the centre of the first row. A month is named by any of its days.
class MonthGrid : public Group {
public:
    explicit MonthGrid(Stage& stage);

    void updateLanguage(Language lang);
    void show(const rules::Date& month, std::span<const int> solvedDays, std::optional<int> markedDay);

    float cellSize() const { return cellSize_; }
    /// What the month's four to six rows cover, in the parent's coordinates.
    Rect cellBounds(const rules::Date& month) const;
    /// The top of the weekday names, in the parent's coordinates.
    float headingTop() const { return y() + weekdayNames_.front()->bounds().top; }

private:
    float columnX(int column) const;
    Vec2 cellCenter(const rules::Date& month, int day) const;

    float cellSize_;
    std::vector<Text*> weekdayNames_;
    Group& cells_ = add<Group>();
};

} // namespace quarvel
