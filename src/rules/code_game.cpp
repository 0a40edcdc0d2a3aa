/*
 * Draws a secret code and judges tries against it. A placed digit goes both into the try being
 * entered and into the cells of the whole game, so the last cells are the ones that submitTry()
 * judges. The entered try is emptied for the next row, but kept when the game ends.
 */
#include "rules/code_game.h"

#include <cassert>
#include <utility>

namespace quarvel::rules {
namespace {

char symbolOf(int digit) {
    return static_cast<char>('0' + digit);
}

bool holds(const std::string& code, int digit) {
    return code.find(symbolOf(digit)) != std::string::npos;
}

Judgement judge(const std::string& secretCode, std::size_t spot, int digit) {
    // Tested first, because holds() is true for this digit too. Against "0427", a 4 is right in
    // spot 1 and misplaced in spot 0.
    if (secretCode[spot] == symbolOf(digit))
        return Judgement::rightSpot;
    return holds(secretCode, digit) ? Judgement::wrongSpot : Judgement::notInCode;
}

} // namespace

std::string drawSecretCode(Random& random) {
    std::string code;
    while (code.size() < codeLength) {
        if (const int digit = random.between(0, 9); !holds(code, digit))
            code += symbolOf(digit);
    }
    return code;
}

CodeGame::CodeGame(std::string secretCode) : secretCode_(std::move(secretCode)) {
    assert(secretCode_.size() == codeLength);
}

bool CodeGame::placeDigit(int digit) {
    assert(digit >= 0 && digit <= 9);
    if (isOver() || userCode_.size() == codeLength || holds(userCode_, digit))
        return false;
    userCode_ += symbolOf(digit);
    cells_.push_back({.digit = digit});
    return true;
}

bool CodeGame::removeLastDigit() {
    // An empty try means that all cells left are judged ones.
    if (isOver() || userCode_.empty())
        return false;
    userCode_.pop_back();
    cells_.pop_back();
    return true;
}

std::optional<JudgedTry> CodeGame::submitTry() {
    if (!canSubmit())
        return std::nullopt;
    JudgedTry judged;
    for (std::size_t spot = 0; spot < codeLength; ++spot) {
        // With eight cells, the try is in cells 4 to 7.
        CodeCell& cell = cells_[cells_.size() - codeLength + spot];
        cell.judgement = judged.judgements[spot] = judge(secretCode_, spot, cell.digit);
    }

    ++triesUsed_;
    // Comes before the count of tries, so the last try can still win.
    if (userCode_ == secretCode_)
        outcome_ = TryOutcome::won;
    else if (triesUsed_ == triesPerGame)
        outcome_ = TryOutcome::lost;
    else
        userCode_.clear();
    judged.outcome = outcome_;
    return judged;
}

} // namespace quarvel::rules
