/*
 * Closes a shown action by announcing a loss, a cleared board or a lack of pairs, and serves hints
 * from the same search. The search also reopens the gate that a move held, so an undecided pair or
 * bomb has to pass through it before tiles take touches again.
 */
#include "board/play/move_search.h"

#include "app/application.h"
#include "platform/calendar.h"

namespace quarvel {

void MoveSearch::conclude(LevelOutcome outcome) {
    const RunningLevel& level = play_.state.level;
    if (outcome == LevelOutcome::lost) {
        ending_.gameOver();
    } else if (outcome == LevelOutcome::won) {
        // A daily win shows nothing here, as its ending starts from the last gem.
        if (level.mode() != rules::Mode::daily)
            ending_.boardCleared();
    } else if (level.isRunning() && checkForSolution()) {
        play_.screen.firstLevelTip.fadeOut();
        offerBreak();
    }
}

void MoveSearch::showHint() {
    // A restored board may be stuck before its first action, so a loss is booked before a hint is
    // searched for or paid.
    play_.state.level.bookLossIfStuck();
    if (play_.state.level.outcome() == LevelOutcome::lost) {
        ending_.gameOver();
        return;
    }
    const std::optional<rules::Pair> pair = checkForSolution();
    if (!pair)
        return;
    play_.state.level.spendHint();
    play_.screen.itemBar.showCounts();

    // Set before the scroll, so a tile touched on the way drops out of the hint and is not
    // revealed.
    play_.marks.setHint(*pair);
    const Duration scrollTime = play_.screen.board.scrollToShow(pair->first, pair->second);
    if (scrollTime > 0ms) {
        play_.screen.guide.suspend();
        play_.screen.guide.resume(scrollTime);
    }
    play_.state.after(scrollTime, [this] {
        play_.app.audioModule.play(Sound::showHint);
        play_.marks.revealHint();
    });
}

std::optional<rules::Pair> MoveSearch::checkForSolution() {
    play_.marks.deselect();
    const rules::Board& board = play_.state.level.board();
    const std::optional<rules::Pair> pair = rules::checkForSolution(board);
    play_.state.isOutOfMoves = !pair;
    play_.state.gate.release(InputGate::Cause::move);
    if (!pair && board.liveCount() > 0)
        play_.screen.notice.myNotif();
    return pair;
}

// A portal with ads shows one to a player who has gone this long without a pause.
void MoveSearch::offerBreak() const {
    constexpr std::chrono::seconds longestStretch = 3h;
    // A start time of 0 offers nothing, and neither does a stretch of exactly 3h.
    const std::chrono::seconds startTime = play_.app.myModule.playClock.startTime;
    if (startTime > 0s && play_.app.platform.calendar.now() - startTime > longestStretch)
        play_.portal.loadInterstitial();
}

} // namespace quarvel
