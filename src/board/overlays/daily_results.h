// The popup that shows the gems of a won daily board and leads on to the calendar.
#pragma once

#include "board/overlays/result_overlay.h"

namespace quarvel {

class TouchButton;

class DailyResults : public ResultOverlay {
public:
    DailyResults(Application& app, int gem, int count);

private:
    // These return where their picture lies.
    Rect addPlate(int gem, int count);
    Rect addRibbon(const Rect& panel);

    TouchButton& addContinueButton(float y);
    void celebrate(const Rect& ribbon);
    void burstAt(Vec2 place);
};

} // namespace quarvel
