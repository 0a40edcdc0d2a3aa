/*
 * Shows the player's actions once the running level has booked them: sounds, tile animations,
 * points, collapsing rows, and finally the move search. Pairs and bombs share one path, from
 * beginTurn, which holds the input gate, through handOver to the search, which releases it. Waits
 * run through the shared play state, so a reset of the board cancels them. Because actions can
 * overlap, a wait that ends in the search carries the outcome booked for its own action.
 */
#include "board/play/move_playback.h"

#include "app/application.h"
#include "board/view/points_badge.h"

namespace quarvel {

using Cause = InputGate::Cause;

void MovePlayback::checkPair(rules::TileIndex first, rules::TileIndex second) {
    const std::optional<Turn> turn = play_.state.level.checkPair(first, second);
    if (!turn) {
        refuse(first, second);
        return;
    }
    // The points badge is placed from the centre of a removed tile, so the turn begins before the
    // board view takes the tiles away.
    beginTurn(*turn);
    BoardView& board = play_.screen.board;
    for (const rules::TileIndex index : turn->move.unlocked)
        board.tile(index).unlock();
    // Half a hint is of no use.
    if (play_.marks.hintTable().size() == 1)
        play_.marks.clearHint();
    if (!turn->move.collected.empty())
        goals_.show(*turn);
    play_.app.audioModule.play(Sound::tileMatching2);
    play_.state.after(board.removePair(first, second), [this, turn] { handOver(*turn); });
}

void MovePlayback::bomb(rules::TileIndex target) {
    const Turn turn = play_.state.level.bomb(target);
    beginTurn(turn);
    play_.screen.board.explode(target);
    play_.app.audioModule.play(Sound::bum);
    play_.screen.itemBar.showCounts();
    play_.screen.itemBar.leaveToolMode();
    // Rows are dealt with at once here, whereas a pair first waits for its removal to be shown.
    handOver(turn);
}

void MovePlayback::swap(rules::TileIndex first, rules::TileIndex second) {
    constexpr Duration ringTime = 100ms;
    BoardView& board = play_.screen.board;
    board.tile(first).flashSelection(ringTime);
    board.tile(second).flashSelection(ringTime);
    RunningLevel& level = play_.state.level;
    // The level swaps its digits now, while the tiles show the new ones after the rings. Equal
    // digits leave here before the gate is held, so nothing has to be released.
    if (!level.swap(first, second))
        return;

    play_.state.isOutOfMoves = false;
    play_.state.gate.hold(Cause::swap);
    play_.state.after(ringTime, [this, &board, &level, first, second, outcome = level.outcome()] {
        for (const rules::TileIndex index : {first, second})
            board.tile(index).flashDigit(level.board().tile(index).digit());
        play_.app.audioModule.play(Sound::swapSound);
        play_.screen.itemBar.showCounts();
        play_.screen.itemBar.leaveToolMode();
        play_.state.gate.release(Cause::swap);
        search_.conclude(outcome);
    });
}

void MovePlayback::addNumbers(Callback onGrown) {
    RunningLevel& level = play_.state.level;
    const std::vector<rules::TileIndex> added = level.addNumbers();
    play_.screen.itemBar.showCounts();

    const Duration growTime = play_.screen.board.growTiles(level.board(), added, 20ms);
    const Duration scrollTime = play_.screen.board.scrollToEnd();
    play_.screen.guide.suspend();
    play_.screen.guide.resume(std::max(growTime, scrollTime));
    // The outcome is read now, not when the tiles have grown, so a later action cannot change what
    // this one reports.
    play_.state.after(growTime, [this, onGrown = std::move(onGrown), outcome = level.outcome()] {
        onGrown();
        search_.conclude(outcome);
    });
}

void MovePlayback::refuse(rules::TileIndex first, rules::TileIndex second) {
    play_.app.audioModule.play(Sound::noMatch);
    play_.screen.board.tile(first).refuse();
    play_.screen.board.tile(second).refuse();
    // Refusal has its own cause: the end of the wobble leaves the gate shut if a move or swap
    // still holds it.
    play_.state.gate.hold(Cause::refusal);
    play_.state.after(TileView::wobbleTime, [this] { play_.state.gate.release(Cause::refusal); });
}

void MovePlayback::beginTurn(const Turn& turn) {
    itemTip_.removeSnapshot();
    // PlayState::canPress lets buttons through a closed gate while this flag is set, so it is
    // cleared before the gate is held.
    play_.state.isOutOfMoves = false;
    play_.state.gate.hold(Cause::move);
    showPoints(turn);
}

void MovePlayback::showPoints(const Turn& turn) {
    const PlayScreen& screen = play_.screen;
    const RunningLevel& level = play_.state.level;
    if (turn.isNewBest) {
        screen.labels.setBest(level.score());
        screen.labels.playCrown();
    }
    if (level.mode() == rules::Mode::daily)
        return;
    // The score label is set from the badge's callback and reads the score at that moment, so it
    // may already include the points of a later turn.
    showPointsBadge(screen.pointsBadges,
                    {.points = turn.move.points,
                     .tileCenter = screen.board.tile(turn.move.removed.back()).center(),
                     .tileSize = screen.layout.grid.tileSize,
                     .scale = screen.layout.pick(1.0f, PointsBadge::landscapeScale),
                     .area = screen.layout.area,
                     .target = screen.labels.scoreCenter()},
                    [&screen, &level] { screen.labels.setScore(level.score()); });
}

void MovePlayback::handOver(const Turn& turn) {
    if (turn.move.rowsToDestroy.empty()) {
        search_.conclude(turn.outcome);
        return;
    }
    play_.screen.guide.suspend();
    const Collapse collapse = play_.screen.board.destroyRows(turn.move.rowsToDestroy);
    if (const std::optional<Sound> sound = play_.screen.look.slideSound; sound && collapse.slides)
        play_.state.after(300ms, [this, sound] { play_.app.audioModule.play(*sound); });
    // After a win the guide stays suspended and the scroll is left as it is; otherwise both are
    // fitted to the fewer rows before the search.
    play_.state.after(collapse.settleTime, [this, outcome = turn.outcome] {
        if (outcome != LevelOutcome::won)
            play_.screen.guide.resumeOnFewerRows(play_.screen.board.fitBoardScroll());
        search_.conclude(outcome);
    });
}

} // namespace quarvel
