// The code-breaking game: six tries to find four distinct digits.
#pragma once

#include "rules/random.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace quarvel::rules {

inline constexpr int codeLength = 4;
inline constexpr int triesPerGame = 6;

enum class Judgement { placed, wrongSpot, notInCode, rightSpot };

struct CodeCell {
    int digit = 0;
    Judgement judgement = Judgement::placed;
};

enum class TryOutcome { nextRow, won, lost };

struct JudgedTry {
    std::array<Judgement, codeLength> judgements{};
    TryOutcome outcome = TryOutcome::nextRow;
};

/// Four distinct digits, every arrangement equally likely; it may begin with "0".
std::string drawSecretCode(Random& random);

/// One game. Input that is refused changes nothing, and all input is refused once the game is over.
class CodeGame {
public:
    explicit CodeGame(std::string secretCode);

    /// Refuses a digit that the try holds already, and a fifth one.
    bool placeDigit(int digit);
    /// Never reaches into a judged row.
    bool removeLastDigit();
    std::optional<JudgedTry> submitTry();

    bool canSubmit() const { return !isOver() && userCode_.size() == codeLength; }
    /// From the first digit placed, and also when the game is over.
    bool isBoardActive() const { return !cells_.empty(); }
    bool isWon() const { return outcome_ == TryOutcome::won; }
    bool isLost() const { return outcome_ == TryOutcome::lost; }
    bool isOver() const { return outcome_ != TryOutcome::nextRow; }

    const std::string& secretCode() const { return secretCode_; }
    /// The try being entered.
    const std::string& userCode() const { return userCode_; }
    /// Every placed digit, four to a row.
    const std::vector<CodeCell>& cells() const { return cells_; }
    int triesUsed() const { return triesUsed_; }

private:
    std::string secretCode_;
    std::string userCode_;
    std::vector<CodeCell> cells_;
    int triesUsed_ = 0;
    TryOutcome outcome_ = TryOutcome::nextRow;
};

} // namespace quarvel::rules
