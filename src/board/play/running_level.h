// The level being played: its board, and what each action on it means for items, scores and progress.
#pragma once

#include "board/play/level_rules.h"
#include "rules/moves.h"
#include "rules/saved_board.h"

#include <optional>
#include <vector>

namespace quarvel {

enum class LevelOutcome { undecided, won, lost };

/// A pair or a bomb that has been played.
struct Turn {
    rules::Move move;
    bool isNewBest = false;
    LevelOutcome outcome = LevelOutcome::undecided;
};

/// An action is booked in full before it returns, a win or a loss included, while the scene still has to
/// show it. Whenever the application is closed, the board, the items and the progress therefore agree.
class RunningLevel {
public:
    RunningLevel(Application& app, const LevelRules& levelRules);

    // These two start the chosen mode's current level.

    /// A restart gives back the points of the attempt before.
    void begin(rules::Board board, Build build);
    void restore(rules::SavedBoard saved);
    /// Every action ends with this; a restored board may be lost before the first.
    void bookLossIfStuck();

    const LevelRules& levelRules() const { return rules_; }
    rules::Mode mode() const { return mode_; }
    const rules::Board& board() const { return board_; }
    LevelOutcome outcome() const { return outcome_; }
    bool isRunning() const { return outcome_ == LevelOutcome::undecided; }
    /// One more than the level played, once that is won.
    int number() const;
    /// The mode's running score; after a loss, as it was before the level's points were taken back.
    int score() const;
    int goalsAtStart() const { return goalsAtStart_; }
    rules::LevelProgress progress() const;

    /// Nothing when no path joins the tiles.
    std::optional<Turn> checkPair(rules::TileIndex first, rules::TileIndex second);
    /// For a live digit.
    Turn bomb(rules::TileIndex target);
    /// Refuses equal digits.
    bool swap(rules::TileIndex first, rules::TileIndex second);
    /// Returns the new tiles.
    std::vector<rules::TileIndex> addNumbers();
    void spendHint();

private:
    /// Takes the points of the attempt back, and saves.
    void giveUp();
    void start(rules::Board board);
    Turn book(rules::Move move);
    void bookWin();

    Application& app_;
    const LevelRules& rules_;
    rules::Mode mode_;
    rules::Board board_;
    LevelOutcome outcome_ = LevelOutcome::undecided;
    int goalsAtStart_ = 0;
    int pointsLost_ = 0;
};

} // namespace quarvel
