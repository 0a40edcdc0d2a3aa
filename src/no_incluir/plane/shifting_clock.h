// The plane scene's play clock.
#pragma once

#include "app/play_clock.h"
#include "board/play_description.h"

namespace quarvel {

/// Keeps in `playTime` the moment that play began, shifted later by every pause, so the time played is what
/// has passed since. Only the settings panel pauses it.
class ShiftingClock {
public:
    ShiftingClock(PlayClock& shared, const Calendar& calendar) : shared_(shared), calendar_(calendar) {}

    void operator()(PlayEvent event);

private:
    void resume();

    PlayClock& shared_;
    const Calendar& calendar_;
    /// When the pause began, since the epoch; 0 while there is none.
    std::chrono::seconds stopTime_{0};
};

} // namespace quarvel
