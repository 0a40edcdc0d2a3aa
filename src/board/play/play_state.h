// What the controllers of the play scene share while one board is on the table.
#pragma once

#include "board/play/running_level.h"
#include "engine/scope.h"

#include <bitset>

namespace quarvel {

/// Keeps input out while something is being shown. Each cause holds the gate by itself, so the end of one
/// animation cannot let touches into another.
class InputGate {
public:
    enum class Cause { move, refusal, swap, add, restart };

    void hold(Cause cause) { holds_.set(static_cast<std::size_t>(cause)); }
    void release(Cause cause) { holds_.reset(static_cast<std::size_t>(cause)); }
    bool isOpen() const { return holds_.none(); }

private:
    std::bitset<static_cast<std::size_t>(Cause::restart) + 1> holds_;
};

struct PlayState {
    PlayState(Application& app, const LevelRules& levelRules, Timeline& timeline)
        : level(app, levelRules), scope(timeline) {}

    /// Whether tiles take touches.
    bool canTouch() const { return level.isRunning() && gate.isOpen(); }
    /// Whether the top bar, add numbers and hints do, which a player who is stuck may always use.
    bool canPress() const { return level.isRunning() && (gate.isOpen() || isOutOfMoves); }

    /// Calls back after a delay, or at once when there is none.
    void after(Duration delay, const Callback& callback) {
        if (delay > 0ms)
            scope.after(delay, callback);
        else
            callback();
    }

    /// Forgets whatever was under way on the board before.
    void reset() {
        scope.cancelAll();
        gate = {};
        isOutOfMoves = false;
    }

    RunningLevel level;
    InputGate gate;
    /// Whether the last move search found no pair.
    bool isOutOfMoves = false;
    /// Owns the deferred work that must not reach the next board.
    Scope scope;
};

} // namespace quarvel
