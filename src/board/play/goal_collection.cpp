/*
 * Sends the goals of one move to the counter, one take-off after another, and lets them share a
 * Convoy that counts those still under way. Each landing lowers the counter and decides whether
 * input waits; the last goal sent also sets off the burst and, on a won daily board, the final
 * step of the ending.
 */
#include "board/play/goal_collection.h"

#include "app/application.h"
#include "board/hud/combo_badge.h"
#include "board/play/goal_flight.h"

namespace quarvel {

void GoalCollection::show(const Turn& turn) {
    const PlayScreen& screen = play_.screen;
    const rules::Move& move = turn.move;
    if (style().combo) {
        showComboBadge(screen.comboBadges, screen.layout, *style().combo, move,
                       screen.board.tile(move.removed.front()).center(),
                       screen.board.tile(move.removed.back()).center());
    }

    // Shared, because the flights' callbacks still need it after show has returned.
    const auto convoy =
        std::make_shared<Convoy>(Convoy{.underWay = static_cast<int>(move.collected.size()),
                                        .winsDaily = isDaily() && turn.outcome == LevelOutcome::won});
    if (convoy->winsDaily)
        ending_.lastGemCollected();
    Duration delay{};
    for (const rules::TileIndex index : move.collected) {
        send(index, delay, convoy, index == move.collected.back());
        delay += style().stagger;
    }
}

void GoalCollection::send(rules::TileIndex index, Duration delay, const std::shared_ptr<Convoy>& convoy,
                          bool isLast) {
    Image& goal = style().lift(play_.screen.board.tile(index), play_.screen.flights);
    const auto flight =
        GoalFlight::plan(goal.position(), play_.screen.topBar.goals.target(), play_.app.random);
    goal.after(delay, [this, &goal, flight, convoy, isLast] {
        // The landing is counted as the path ends, the burst comes only after the 150 ms shrink.
        curveDrawing::init(goal, flight.path, {.segmentTime = flight.segmentTime, .rotates = style().rotates})
            .call([this, convoy] { arrive(*convoy); })
            .to({.scale = 0.01f}, 150ms)
            .call([this, convoy, isLast] {
                if (isLast)
                    burst(*convoy);
            })
            .thenRemove();
    });
}

void GoalCollection::arrive(Convoy& convoy) {
    // Counts down first, then compares: with three goals and goalsNotAwaited at 1, the first
    // landing leaves 2 and holds the gate, the second leaves 1 and releases it.
    if (--convoy.underWay > style().goalsNotAwaited)
        play_.state.gate.hold(InputGate::Cause::move);
    else
        play_.state.gate.release(InputGate::Cause::move);
    play_.screen.topBar.goals.countDown();
}

void GoalCollection::burst(const Convoy& convoy) {
    style().burst(play_.screen.flights, play_.screen.topBar.goals.target());
    if (convoy.winsDaily)
        ending_.lastGemLanded();
}

} // namespace quarvel
