// The menu's card for the daily challenge: its title, this month's gems and the button that opens it.
#pragma once

#include "app/texts/localized.h"
#include "app/widgets/touch_button.h"
#include "engine/screen_metrics.h"
#include "screens/gem_slots.h"

namespace quarvel {

/// Placed by its centre.
class DailyBlock : public Group {
public:
    DailyBlock(Application& app, Size buttonSize);

    TouchButton& button() const { return button_; }

    void updateLanguage(Language lang);
    void showGems(std::span<const int> gems) { slots_.show(gems); }

private:
    Text& addHeading(const ScreenMetrics& screen);

    Text& title_;
    GemSlots& slots_;
    TouchButton& button_;
    Text& buttonLabel_;
};

} // namespace quarvel
