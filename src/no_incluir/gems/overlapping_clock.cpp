/*
 * Adds wall-clock stretches to the shared play clock whenever the clock state changes.
 */
#include "no_incluir/gems/overlapping_clock.h"

#include "platform/calendar.h"

#include <utility>

namespace quarvel {

void OverlappingClock::operator()(PlayEvent event) {
    if (event == PlayEvent::hidden) {
        state_.reset();
        return;
    }
    const ClockState state = clockStateAfter(event);
    // A repeated state adds nothing.
    if (std::exchange(state_, state) == state)
        return;
    const std::chrono::seconds now = calendar_.now();
    // Started at 100, a pause at 110 adds 10 and a resume at 130 adds 30.
    if (shared_.startTime > 0s)
        shared_.playTime += now - shared_.startTime;
    if (state == ClockState::resume)
        shared_.startTime = now;
}

} // namespace quarvel
