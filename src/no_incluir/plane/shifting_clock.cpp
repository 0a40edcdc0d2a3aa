/*
 * Moves the start moment kept in the shared clock past each pause.
 */
#include "no_incluir/plane/shifting_clock.h"

#include "platform/calendar.h"

#include <utility>

namespace quarvel {

void ShiftingClock::operator()(PlayEvent event) {
    if (event == PlayEvent::paused)
        stopTime_ = calendar_.now();
    else if (event == PlayEvent::resumed || event == PlayEvent::shown)
        resume();
}

void ShiftingClock::resume() {
    // Begun at 100, paused at 130 and resumed at 150, the start becomes 120.
    if (stopTime_ > 0s)
        shared_.playTime += calendar_.now() - std::exchange(stopTime_, 0s);
    else if (shared_.playTime == 0s)
        shared_.playTime = calendar_.now();
}

} // namespace quarvel
