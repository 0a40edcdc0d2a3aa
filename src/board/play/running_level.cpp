/*
 * Books each action on the board straight into the application's progress and item counts, before
 * it is shown. Pairs and bombs run through book, which adds points and then decides between win
 * and loss; swaps and added numbers earn no points and are checked for a loss alone. begin and
 * restore both pass through start, which clears what belonged to the last board. Clearing a
 * finished board's record and saving the progress share one batch.
 */
#include "board/play/running_level.h"

#include "app/application.h"
#include "rules/outcome.h"

#include <utility>

namespace quarvel {

RunningLevel::RunningLevel(Application& app, const LevelRules& levelRules)
    : app_(app), rules_(levelRules), mode_(app.myModule.mode) {}

void RunningLevel::begin(rules::Board board, Build build) {
    // The attempt is given up first, because start reads the chosen mode anew and giveUp must
    // charge the mode of the old board.
    if (build == Build::restart)
        giveUp();
    start(std::move(board));
    rules_.startAfresh(mode_, build);
}

void RunningLevel::restore(rules::SavedBoard saved) {
    start(std::move(saved.board));
    app_.sceneVariables.adds = saved.adds.value_or(cantAddsDefault);
    app_.sceneVariables.hints = saved.hints.value_or(hintsPerBoard);
    // start has counted the goals on the board as it was saved, so a stored count from the
    // beginning of the level replaces that one.
    goalsAtStart_ = saved.realDiamondGoal.value_or(goalsAtStart_);
}

int RunningLevel::number() const {
    return app_.myModule.progress.lastLevel[mode_];
}

int RunningLevel::score() const {
    return app_.myModule.progress.score[mode_] + pointsLost_;
}

rules::LevelProgress RunningLevel::progress() const {
    return {.levelNumber = number(),
            .levelScore = app_.myModule.progress.levelScore[mode_],
            .adds = app_.sceneVariables.adds,
            .hints = app_.sceneVariables.hints,
            .goalsAtStart = goalsAtStart_,
            .dateToPlay = app_.myModule.daily.dateToPlay()};
}

std::optional<Turn> RunningLevel::checkPair(rules::TileIndex first, rules::TileIndex second) {
    std::optional<rules::Move> move = rules::checkPair(board_, first, second);
    if (!move)
        return std::nullopt;
    return book(*std::move(move));
}

Turn RunningLevel::bomb(rules::TileIndex target) {
    --app_.sceneVariables.bombs;
    // The result is used without a check, which relies on the target being a live digit.
    return book(*rules::bombTile(board_, target));
}

bool RunningLevel::swap(rules::TileIndex first, rules::TileIndex second) {
    if (!rules::swapDigits(board_, first, second))
        return false;
    --app_.sceneVariables.swaps;
    bookLossIfStuck();
    return true;
}

std::vector<rules::TileIndex> RunningLevel::addNumbers() {
    std::vector<rules::TileIndex> added = rules::addNumbers(board_);
    // Spent before the loss check, which asks how many uses are left.
    --app_.sceneVariables.adds;
    bookLossIfStuck();
    return added;
}

void RunningLevel::spendHint() {
    app_.sceneVariables.hints -= rules_.hintCost();
}

// The board given up is gone, as its record is, before the next one is dealt: the saves say so together, and
// the record stays empty until the new board is played.
void RunningLevel::giveUp() {
    Progress& progress = app_.myModule.progress;
    // The level's points are zeroed as they are subtracted, so they cannot be taken twice: after a
    // booked loss they are already 0.
    progress.score[mode_] -= std::exchange(progress.levelScore[mode_], 0);
    outcome_ = LevelOutcome::lost;
    app_.saveProgress();
}

void RunningLevel::start(rules::Board board) {
    constexpr int freeToolsPerBoard = 2;
    mode_ = app_.myModule.mode;
    board_ = std::move(board);
    outcome_ = LevelOutcome::undecided;
    goalsAtStart_ = board_.goalCount();
    pointsLost_ = 0;

    SceneVariables& items = app_.sceneVariables;
    if (rules_.itemSupply == ItemSupply::free)
        items.bombs = items.swaps = freeToolsPerBoard;
}

Turn RunningLevel::book(rules::Move move) {
    Progress& progress = app_.myModule.progress;
    progress.score[mode_] += move.points;
    progress.levelScore[mode_] += move.points;
    app_.myModule.manageHighScores();
    // Matching the best is not enough: with a best of 95, going from 90 to 100 is a new best, but
    // reaching 95 is not.
    const bool isNewBest = progress.score[mode_] > progress.bestScore[mode_];
    if (isNewBest)
        progress.bestScore[mode_] = progress.score[mode_];

    // The win is tested first, so a move that wins the level cannot be booked as a loss as well.
    if (rules::winsLevel(board_, mode_, move))
        bookWin();
    else
        bookLossIfStuck();
    return {.move = std::move(move), .isNewBest = isNewBest, .outcome = outcome_};
}

void RunningLevel::bookWin() {
    outcome_ = LevelOutcome::won;
    if (!rules_.countsWin(mode_))
        return;
    MyModule& myModule = app_.myModule;
    // Tracked before lastLevel moves on, so the event carries the number of the level just won.
    myModule.trackLevelProgressionGA("Complete", mode_, number());
    ++myModule.progress.lastLevel[mode_];
    const SaveFiles::Batch batch = myModule.saves.batch();
    myModule.saves.clearBoard(mode_);
    if (mode_ == rules::Mode::daily)
        rules_.recordDailyWin();
    app_.saveProgress();
}

void RunningLevel::bookLossIfStuck() {
    if (!rules_.isLost(board_, mode_, app_.sceneVariables.adds))
        return;
    outcome_ = LevelOutcome::lost;
    Progress& progress = app_.myModule.progress;
    // score() adds this back: from 500 with 120 earned on this level, the stored score falls to
    // 380 while score() still gives 500.
    pointsLost_ = std::exchange(progress.levelScore[mode_], 0);
    progress.score[mode_] -= pointsLost_;
    const SaveFiles::Batch batch = app_.myModule.saves.batch();
    app_.myModule.saves.clearBoard(mode_);
    // The points of the lost board are gone, as its record is: the saves say so together.
    app_.saveProgress();
}

} // namespace quarvel
