// The calendar of the daily challenge: solved days, the month's gems and the way to today's board.
#pragma once

#include "app/widgets/header_bar.h"
#include "engine/scene.h"
#include "screens/daily/gem_table.h"
#include "screens/daily/month_grid.h"

namespace quarvel {

class DailyScene : public Scene {
public:
    explicit DailyScene(Application& app);

    /// Every visit opens on the current month.
    void willShow() override;

private:
    void addHeadings();
    TouchButton& addArrow(int frame, Callback action);
    void addPlayButton();
    void addSolvedPanel();

    void updateLanguage();
    void showMonth(const rules::Date& month);
    void placeControls();

    Application& app_;
    rules::Date today_;
    /// The first day of the month shown.
    rules::Date shown_;
    HeaderBar& header_;
    MonthGrid& grid_;
    GemTable& gemTable_;
    TouchButton& previous_;
    TouchButton& next_;
    Text* title_ = nullptr;
    Text* monthTitle_ = nullptr;
    Text* counter_ = nullptr;
    // These two share one place; the panel is there once today's board is solved.
    TouchButton* play_ = nullptr;
    Group* solvedPanel_ = nullptr;
    Text* playLabel_ = nullptr;
    Text* solvedText_ = nullptr;
    Text* comeBack_ = nullptr;
};

} // namespace quarvel
