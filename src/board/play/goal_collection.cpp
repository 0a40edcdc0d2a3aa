#include "board/play/goal_collection.h"

#include "app/application.h"
#include "board/hud/combo_badge.h"
#include "board/overlays/star_bursts.h"
#include "board/play/goal_flight.h"

namespace quarvel {

void GoalCollection::show(const Turn& turn) {
    constexpr Duration stagger = 200ms;
    const PlayScreen& screen = play_.screen;
    const rules::Move& move = turn.move;
    showComboBadge(screen.comboBadges, screen.layout, move, screen.board.tile(move.removed.front()).center(),
                   screen.board.tile(move.removed.back()).center());

    const auto convoy =
        std::make_shared<Convoy>(Convoy{.underWay = static_cast<int>(move.collected.size()),
                                        .winsDaily = isDaily() && turn.outcome == LevelOutcome::won});
    if (convoy->winsDaily)
        ending_.lastGemCollected();
    Duration delay{};
    for (const rules::TileIndex index : move.collected) {
        send(index, delay, convoy, index == move.collected.back());
        delay += stagger;
    }
}

void GoalCollection::send(rules::TileIndex index, Duration delay, const std::shared_ptr<Convoy>& convoy,
                          bool isLast) {
    Image& goal = play_.screen.board.tile(index).takeGoal(play_.screen.flights);
    const auto flight =
        GoalFlight::plan(goal.position(), play_.screen.topBar.goals.target(), play_.app.random);
    goal.after(delay, [this, &goal, flight, convoy, isLast] {
        curveDrawing::init(goal, flight.path, {.segmentTime = flight.segmentTime, .rotates = isDaily()})
            .call([this, convoy] { arrive(*convoy); })
            .to({.scale = 0.01f}, 150ms)
            .call([this, convoy, isLast] {
                if (isLast)
                    burst(*convoy);
            })
            .thenRemove();
    });
}

// The player need not wait for the last goal to land.
void GoalCollection::arrive(Convoy& convoy) {
    if (--convoy.underWay > 1)
        play_.state.gate.hold(InputGate::Cause::move);
    else
        play_.state.gate.release(InputGate::Cause::move);
    play_.screen.topBar.goals.countDown();
}

void GoalCollection::burst(const Convoy& convoy) {
    const Vec2 counter = play_.screen.topBar.goals.target();
    if (isDaily())
        popupModule::starDiamondAnimation(play_.screen.flights, counter);
    else
        popupModule::starFruitAnim(play_.screen.flights, counter);
    if (convoy.winsDaily)
        ending_.lastGemLanded();
}

} // namespace quarvel
