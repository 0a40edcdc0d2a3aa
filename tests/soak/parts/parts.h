// The long runs. Each is cut into numbered rounds that depend on nothing but their number.
#pragma once

#include "soak/fault.h"

#include <filesystem>
#include <map>
#include <string>

namespace quarvel::soak {

struct Round {
    int number = 0;
    /// Empty, and the round's own.
    std::filesystem::path folder;
    /// What the round has done, by name.
    std::map<std::string, long> tally;
};

/// Wins a few levels in a row by taps, and tallies "levels". Rounds from 0 to levelRounds() - 1 cover all.
Fault winLevels(Round& round);
int levelRounds();

/// Lets the monkey loose on a build, a screen and saves chosen by chance, and tallies "events".
Fault runMonkey(Round& round);

/// Kills a game that saves without pause, again and again on one data folder, and tallies "kills".
Fault killWhileSaving(Round& round);

} // namespace quarvel::soak
