// A level in the making: the digits of joined Classic levels, and the marks put on them.
#pragma once

#include "rules/mode.h"
#include "rules/result.h"
#include "rules/tile.h"

#include <optional>
#include <string>

namespace quarvel {

class LevelSource;

namespace rules {
class Random;
}

/// The marks are the goal letters and, after them, this one for a locked tile.
inline constexpr char lockLetter = rules::lastFruitLetter + 1;

constexpr bool isMarkLetter(char letter) {
    return letter >= rules::gemLetter && letter <= lockLetter;
}

/// Cells count from 0, in reading order.
class LevelDraft {
public:
    /// Of `count` different Classic levels, drawn at random and put back to back.
    static rules::Result<LevelDraft> join(int count, LevelSource& levels, rules::Random& random);

    std::size_t cellCount() const { return digits_.size(); }
    int digit(std::size_t cell) const { return digits_[cell] - '0'; }
    std::optional<char> mark(std::size_t cell) const;

    /// Puts the mark in the place of any other, or takes it off a cell that has it.
    void toggleMark(std::size_t cell, char letter);

    /// Daily for gems, Dynamic for fruits; nothing with neither or with both.
    std::optional<rules::Mode> mode() const;
    std::string levelCode() const;

private:
    explicit LevelDraft(const std::string& digits) : digits_(digits), strLevels_(digits) {}

    std::string digits_;
    /// The digits, with its mark letter in the place of each marked one.
    std::string strLevels_;
};

} // namespace quarvel
