/*
 * Plays one game by asking chooseStep for a pair until the level is won, or until the player is
 * stuck and can add no more numbers, recording each step on the way.
 */
#include "level_generator/player.h"

#include "rules/moves.h"
#include "rules/outcome.h"

#include <algorithm>

namespace quarvel::levels {
namespace {

Step chooseStep(const rules::Board& board, rules::Random& random) {
    std::vector<rules::OpenPair> pairs = rules::openPairs(board);
    if (pairs.empty())
        return std::nullopt;
    const auto collects = [](const rules::OpenPair& pair) { return pair.collectsGoal; };
    // Without this test, a board with no goal pair would lose all its pairs and leave none to
    // pick.
    if (std::any_of(pairs.begin(), pairs.end(), collects))
        std::erase_if(pairs, [&](const rules::OpenPair& pair) { return !collects(pair); });
    return random.pick(pairs).tiles;
}

} // namespace

std::optional<Line> playThoughtlessly(rules::Board board, const Recipe& recipe, rules::Random& random) {
    Line line;
    int adds = rules::addsPerLevel;
    for (;;) {
        const Step step = line.empty() && recipe.tip ? recipe.tip->pair : chooseStep(board, random);
        line.push_back(step);
        if (step) {
            const auto move = rules::checkPair(board, step->first, step->second);
            if (rules::winsLevel(board, recipe.mode, move.value()))
                return line;
        } else if (adds-- == 0 || rules::addNumbers(board).empty()) {
            // If 2 adds were allowed, being stuck a third time would lose; an add that brings
            // nothing loses at once.
            return std::nullopt;
        }
    }
}

} // namespace quarvel::levels
