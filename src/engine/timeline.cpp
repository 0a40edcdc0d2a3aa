/*
 * Runs chains of timed steps against a clock that advance() moves. A run whose step has an end
 * waits in waiting_ under that time, a new run under the present one. advance() takes the due runs
 * out in order, sets now_ to the time of each and has takeNextStep() file it anew. Runs with an
 * update are also listed in moving_, which is gone through once at the end of a frame.
 */
#include "engine/timeline.h"

#include "engine/display_object.h"

#include <algorithm>
#include <utility>

namespace quarvel {

void Timeline::start(std::shared_ptr<Chain> chain) {
    waiting_.emplace(now_, std::make_shared<Run>(Run{.chain = std::move(chain), .roundStart = now_}));
}

void Timeline::advance(Duration elapsed) {
    const Ticks end = now_ + std::chrono::round<Ticks>(elapsed);
    while (!waiting_.empty() && waiting_.begin()->first <= end) {
        const auto due = waiting_.extract(waiting_.begin());
        now_ = due.key();
        takeNextStep(due.mapped());
    }
    now_ = end;
    updateMoving();
}

// Any callback may end the chain, so that is asked again after each.
void Timeline::takeNextStep(const std::shared_ptr<Run>& run) {
    Chain& chain = *run->chain;
    if (run->isMoving())
        (*run->step)->update(*(*run->step)->duration);

    while (chain.isAlive()) {
        auto next = run->step ? std::next(*run->step) : chain.steps.begin();
        if (next == chain.steps.end()) {
            // A round that took no time would repeat for ever within this frame.
            chain.isOver = !chain.repeats || run->roundStart == now_;
            run->step.reset();
            run->roundStart = now_;
            continue;
        }
        run->step = next;
        // The due time, not the end of the frame: with steps of 30 and 50 ms, one advance() of 100
        // ms from 0 begins the second at 30 and ends it at 80.
        run->stepStart = now_;
        if (next->begin)
            next->begin();

        if (next->duration && *next->duration <= Duration::zero()) {
            if (run->isMoving())
                next->update(Duration::zero());
            continue;
        }
        // A run may still be listed from its previous step; listed twice, it would be updated
        // twice a frame.
        if (next->update && !std::exchange(run->isListedAsMoving, true))
            moving_.push_back(run);
        if (next->duration)
            waiting_.emplace(now_ + std::chrono::round<Ticks>(*next->duration), run);
        return;
    }
}

void Timeline::updateMoving() {
    for (const auto& run : moving_) {
        if (run->isMoving())
            (*run->step)->update(now_ - run->stepStart);
    }
    // A second pass, since an update may end a chain that the first had already gone by.
    for (const auto& run : moving_)
        run->isListedAsMoving = run->isMoving();
    std::erase_if(moving_, [](const auto& run) { return !run->isListedAsMoving; });
}

// Only marks the chains and leaves both containers as they are, so an update may cancel while
// updateMoving() walks the list.
void Timeline::cancel(const Lifetime& owner, std::string_view tag) {
    const auto cancelIfMeant = [&](const Run& run) {
        if (run.chain->tag == tag && run.chain->owner.lock() == owner.lock())
            run.chain->isOver = true;
    };
    for (const auto& [time, run] : waiting_)
        cancelIfMeant(*run);
    for (const auto& run : moving_)
        cancelIfMeant(*run);
}

std::optional<Duration> Timeline::idleTime() const {
    const auto movesInSight = [](const auto& run) {
        return run->isMoving() && (!run->chain->target || run->chain->target->isVisibleOnStage());
    };
    if (std::any_of(moving_.begin(), moving_.end(), movesInSight))
        return Duration::zero();
    // Sorted by time, so the first live run is the next one due.
    for (const auto& [time, run] : waiting_) {
        if (run->chain->isAlive())
            return time - now_;
    }
    return std::nullopt;
}

} // namespace quarvel
