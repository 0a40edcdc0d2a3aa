// Runs the rounds of a part side by side, each in a process of its own, so that a crash, a leak or a hang is
// pinned on one round and costs no other.
#pragma once

#include "soak/parts/parts.h"

#include <limits>

namespace quarvel::soak {

struct Part {
    std::string name;
    Fault (*play)(Round&);
    /// Rounds are started until the tally of this name has reached `goal`.
    std::string unit;
    long goal = 0;
    int roundCount = std::numeric_limits<int>::max();
    /// Where its rounds get their folders.
    std::filesystem::path workplace;
};

struct RunOptions {
    int jobs = 1;
    int firstRound = 0;
    /// The part stops when this many rounds have failed.
    int mostFailures = 5;
    /// Where the scripts of failed rounds are kept.
    std::filesystem::path failures;
};

/// Prints progress, every failure with its script, and the tallies. Returns whether the goal was reached
/// with no failure.
bool runPart(const Part& part, const RunOptions& options);

} // namespace quarvel::soak
