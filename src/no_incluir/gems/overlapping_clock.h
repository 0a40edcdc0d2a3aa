// The gem scene's play clock.
#pragma once

#include "app/play_clock.h"
#include "board/play_description.h"

namespace quarvel {

/// A pause adds the stretch since `startTime` to `playTime` but does not end it, so the next resume adds that
/// stretch again, together with the pause. Leaving the scene adds nothing.
class OverlappingClock {
public:
    OverlappingClock(PlayClock& shared, const Calendar& calendar) : shared_(shared), calendar_(calendar) {}

    void operator()(PlayEvent event);

private:
    PlayClock& shared_;
    const Calendar& calendar_;
    /// Nothing while the scene is hidden.
    std::optional<ClockState> state_;
};

} // namespace quarvel
