/*
 * Adds up play time from pairs of resume and pause.
 */
#include "app/play_clock.h"

#include "platform/calendar.h"

#include <utility>

namespace quarvel {

void PlayClock::manageTime(ClockState state) {
    if (std::exchange(state_, state) == state)
        return;
    // Resumed at 1000 and paused at 1060, it adds 60 seconds.
    if (state == ClockState::resume)
        startTime = calendar_.now();
    else if (startTime.count() > 0)
        playTime += calendar_.now() - std::exchange(startTime, {});
}

} // namespace quarvel
