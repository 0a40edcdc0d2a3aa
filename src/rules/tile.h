// What one cell of the board holds.
#pragma once

#include <cstdint>

namespace quarvel::rules {

inline constexpr char gemLetter = 'a';
inline constexpr char firstFruitLetter = 'b';
inline constexpr char lastFruitLetter = 'l';

constexpr bool isDigitSymbol(char symbol) {
    return symbol >= '1' && symbol <= '9';
}

constexpr bool isGoalSymbol(char symbol) {
    return symbol >= gemLetter && symbol <= lastFruitLetter;
}

enum class TileState : std::uint8_t {
    live,
    locked,  ///< A digit that stays hidden until a pair is removed next to it.
    cleared, ///< A crossed-out digit or a collected goal.
};

struct Tile {
    /// '1' to '9' or a goal letter. Locked and cleared tiles keep theirs.
    char symbol = '1';
    TileState state = TileState::live;

    static constexpr Tile ofDigit(int digit) { return {.symbol = static_cast<char>('0' + digit)}; }

    /// A gem or a fruit, collected or not.
    constexpr bool isGoal() const { return symbol >= gemLetter; }
    constexpr bool isLocked() const { return state == TileState::locked; }
    constexpr bool isCleared() const { return state == TileState::cleared; }

    /// A live digit: the only kind of tile that can be paired, bombed, swapped or copied.
    constexpr bool isPlayable() const { return state == TileState::live && !isGoal(); }
    /// A goal that waits to be collected.
    constexpr bool isCollectable() const { return state == TileState::live && isGoal(); }
    /// Paths cross cleared cells and goals, and nothing else.
    constexpr bool blocksPath() const { return !isCleared() && !isGoal(); }

    /// 1 to 9; meaningless for a goal.
    constexpr int digit() const { return symbol - '0'; }

    bool operator==(const Tile&) const = default;
};

/// Two digits pair when they are equal or add up to ten.
constexpr bool digitsMatch(const Tile& one, const Tile& other) {
    return one.digit() == other.digit() || one.digit() + other.digit() == 10;
}

} // namespace quarvel::rules
