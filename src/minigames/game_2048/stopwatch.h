// The play time of a 2048 game.
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace quarvel {

class Calendar;

class Stopwatch {
public:
    /// It stands at first.
    Stopwatch(const Calendar& calendar, std::chrono::seconds banked) : calendar_(calendar), banked_(banked) {}

    /// Counts on from this moment.
    void start();
    void stop();
    /// Stops it at 0.
    void reset();

    std::chrono::seconds elapsed() const;

private:
    const Calendar& calendar_;
    std::chrono::seconds banked_;
    /// When the running stretch began.
    std::optional<std::chrono::seconds> start_;
};

/// "00:59", and from the first hour on "01:02:05".
std::string formatPlayTime(std::chrono::seconds time);

} // namespace quarvel
