/*
 * Adds up play time over several stretches: the finished ones are banked, and a running one is
 * measured against the calendar when asked.
 */
#include "minigames/game_2048/stopwatch.h"

#include "platform/calendar.h"

#include <fmt/core.h>

#include <algorithm>

namespace quarvel {

using namespace std::chrono_literals;

void Stopwatch::start() {
    start_ = calendar_.now();
}

// The sum is taken while start_ is still set, since elapsed() reads it. Stopping twice changes
// nothing.
void Stopwatch::stop() {
    banked_ = elapsed();
    start_.reset();
}

void Stopwatch::reset() {
    banked_ = 0s;
    start_.reset();
}

// The device's clock may have been set back meanwhile.
std::chrono::seconds Stopwatch::elapsed() const {
    return banked_ + (start_ ? std::max(calendar_.now() - *start_, 0s) : 0s);
}

std::string formatPlayTime(std::chrono::seconds time) {
    const auto hours = time / 1h;
    const auto minutes = time % 1h / 1min;
    const auto seconds = time % 1min / 1s;
    return hours > 0 ? fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds)
                     : fmt::format("{:02}:{:02}", minutes, seconds);
}

} // namespace quarvel
