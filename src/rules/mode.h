// The three ways to play the board, and values kept once per mode.
#pragma once

#include <array>
#include <cstddef>

namespace quarvel::rules {

/// The numbers are the suffixes of stored keys, file names and level tables.
enum class Mode { classic = 1, dynamic, daily };

inline constexpr std::array allModes{Mode::classic, Mode::dynamic, Mode::daily};

/// Stored data has a fourth set of per-mode values, which no mode plays.
inline constexpr int modeSlots = 4;

constexpr int modeNumber(Mode mode) {
    return static_cast<int>(mode);
}

/// One value per mode, with room for the stored fourth.
template <typename T>
struct PerMode {
    std::array<T, modeSlots> slots{};

    static constexpr PerMode filled(const T& value) { return {{value, value, value, value}}; }

    constexpr T& operator[](Mode mode) { return slot(modeNumber(mode)); }
    constexpr const T& operator[](Mode mode) const { return slot(modeNumber(mode)); }

    /// By the stored suffix, 1 to modeSlots.
    constexpr T& slot(int number) { return slots[static_cast<std::size_t>(number - 1)]; }
    constexpr const T& slot(int number) const { return slots[static_cast<std::size_t>(number - 1)]; }

    bool operator==(const PerMode&) const = default;
};

/// How many boards are shipped for a mode; their ids count from 1.
constexpr int levelCount(Mode mode) {
    constexpr PerMode<int> counts{{359, 256, 190}};
    return counts[mode];
}

/// The most cells that a shipped board of the mode has.
constexpr int longestLevel(Mode mode) {
    constexpr PerMode<int> cells{{32, 108, 108}};
    return cells[mode];
}

/// The id of the board played as level `levelNumber` of a list of `wrapLength` that starts over at its end.
constexpr int wrappedLevelId(int levelNumber, int wrapLength) {
    return levelNumber > wrapLength ? (levelNumber - 1) % wrapLength + 1 : levelNumber;
}

/// Classic and Daily start over after their last board; Dynamic ends there.
constexpr int levelId(Mode mode, int levelNumber) {
    return mode == Mode::dynamic ? levelNumber : wrappedLevelId(levelNumber, levelCount(mode));
}

} // namespace quarvel::rules
