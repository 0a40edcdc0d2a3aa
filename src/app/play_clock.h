// How long the board has been played.
#pragma once

#include <chrono>
#include <optional>

namespace quarvel {

class Calendar;

enum class ClockState { pause, resume };

class PlayClock {
public:
    explicit PlayClock(const Calendar& calendar) : calendar_(calendar) {}

    /// Repeated pauses and resumes are ignored.
    void manageTime(ClockState state);

    /// Summed over the stretches of play since the last full-screen ad.
    std::chrono::seconds playTime{0};
    /// When play last started or resumed, since the epoch; 0 while paused.
    std::chrono::seconds startTime{0};

private:
    const Calendar& calendar_;
    std::optional<ClockState> state_;
};

} // namespace quarvel
