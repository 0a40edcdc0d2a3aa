#include "board/play/move_search.h"

#include "app/application.h"
#include "platform/calendar.h"

namespace quarvel {

void MoveSearch::conclude(LevelOutcome outcome) {
    const RunningLevel& level = play_.state.level;
    if (outcome == LevelOutcome::lost) {
        ending_.gameOver();
    } else if (outcome == LevelOutcome::won) {
        if (level.mode() != rules::Mode::daily)
            ending_.boardCleared();
    } else if (level.isRunning() && checkForSolution()) {
        play_.screen.firstLevelTip.fadeOut();
        offerBreak();
    }
}

void MoveSearch::showHint() {
    const std::optional<rules::Pair> pair = checkForSolution();
    if (!pair)
        return;
    if (!play_.app.isLevelEditor) {
        --play_.app.sceneVariables.hints;
        play_.screen.itemBar.showCounts();
    }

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
    const std::optional<rules::Pair> pair = rules::checkForSolution(play_.state.level.board());
    play_.state.isOutOfMoves = !pair;
    play_.state.gate.release(InputGate::Cause::move);
    if (!pair)
        play_.screen.notice.myNotif();
    return pair;
}

// A portal with ads shows one to a player who has gone this long without a pause.
void MoveSearch::offerBreak() const {
    constexpr std::chrono::seconds longestStretch = 3h;
    MyModule& myModule = play_.app.myModule;
    const std::chrono::seconds startTime = myModule.playClock.startTime;
    if (startTime > 0s && play_.app.platform.calendar.now() - startTime > longestStretch)
        myModule.siteAPI.loadInterstitial();
}

} // namespace quarvel
