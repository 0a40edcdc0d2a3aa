// The statistics of the code-breaking game and their stored form, `secretCodeStr`.
#pragma once

#include <string>
#include <string_view>

namespace quarvel::rules {

/// What the statistics popup shows after a game.
struct ShownCodeStats {
    int played = 0;
    int winPercentage = 0; ///< rounded down
    int currentStreak = 0; ///< after a loss, the streak that it ended
    int maxStreak = 0;

    bool operator==(const ShownCodeStats&) const = default;
};

struct CodeStats {
    int played = 0;
    int won = 0;
    int maxStreak = 0;
    int currentStreak = 0; ///< not stored: it lasts one run of the application

    /// From "<played>,<won>,<maxStreak>". Anything but three whole numbers reads as "0,0,0".
    static CodeStats parse(std::string_view secretCodeStr);
    std::string text() const;

    /// Counts a finished game.
    ShownCodeStats addGame(bool isWon);

    bool operator==(const CodeStats&) const = default;
};

} // namespace quarvel::rules
