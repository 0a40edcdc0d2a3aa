/*
 * Carries a level from its last move to what follows. A cleared board leads to the win sequence, a
 * daily win comes in two steps, when the last gem is taken and when it lands, and a loss shows a
 * popup with a picture of the board. Wins that count go through celebrate, which reports the end
 * to the portal and to the actions.
 */
#include "board/play/level_ending.h"

#include "app/application.h"
#include "board/overlays/game_over_overlay.h"
#include "board/overlays/win_overlay.h"

namespace quarvel {

void LevelEnding::boardCleared() {
    const RunningLevel& level = play_.state.level;
    // A win that does not count is not celebrated and starts no next level; it only offers the
    // created level.
    if (!level.levelRules().countsWin(level.mode())) {
        level.levelRules().offerCreatedLevel();
        return;
    }
    celebrate();
    play_.screen.winSequence.play(
        {.mode = level.mode(), .nextLevelNumber = level.number(), .score = level.score()},
        play_.state.scope.guard(actions_.nextLevel));
}

// Runs while the gem is still on its way, so the end is reported before lastGemLanded shows the
// results.
void LevelEnding::lastGemCollected() {
    celebrate();
}

void LevelEnding::lastGemLanded() {
    play_.screen.labels.playCup();
    if (play_.app.isLevelEditor)
        play_.state.level.levelRules().offerCreatedLevel();
    else
        popupModule::showWinOverlay(play_.app, play_.state.level.goalsAtStart());
}

void LevelEnding::gameOver() {
    const RunningLevel& level = play_.state.level;
    play_.screen.guide.takeDown();
    actions_.onEnded();
    popupModule::showGameOverOverlay(play_.app, {.goalsLeft = level.board().goalCount(),
                                                 .score = level.score(),
                                                 .boardPicture = captureBoard(),
                                                 .onRestart = play_.state.scope.guard(actions_.restart)});
}

void LevelEnding::celebrate() {
    play_.portal.gameplayStop();
    play_.screen.guide.takeDown();
    actions_.onEnded();
    play_.screen.labels.playCup();
}

PicturePtr LevelEnding::captureBoard() const {
    const PlayScreen& screen = play_.screen;
    // On a low screen the picture reaches down behind the bottom bar.
    const auto setCoverVisible = [&screen](bool isVisible) {
        screen.pointsBadges.setVisible(isVisible);
        screen.bottomBar.setVisible(isVisible);
        screen.itemBar.setVisible(isVisible);
    };
    // The covers are hidden only for the capture and come back before the bitmap is used.
    setCoverVisible(false);
    Bitmap bitmap = play_.app.stage.capture(screen.layout.boardPicture);
    setCoverVisible(true);
    // Has to see the bitmap before it is moved into the Picture.
    actions_.keepPicture(bitmap);
    return std::make_shared<Picture>(std::move(bitmap));
}

} // namespace quarvel
