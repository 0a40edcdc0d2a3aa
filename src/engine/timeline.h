// The game's clock, and the chains of timed steps that run on it.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace quarvel {

using namespace std::chrono_literals;

/// Takes `400ms`, `5s` and `20ms * 1.5` alike.
using Duration = std::chrono::duration<double, std::milli>;
using Callback = std::function<void()>;

/// Expires when the thing it stands for has ended.
using Lifetime = std::weak_ptr<const void>;

class DisplayObject;

/// Steps that run one after the other. Scenes build and cancel chains through an Animation.
struct Chain {
    struct Step {
        /// Nothing for a step that never ends.
        std::optional<Duration> duration = Duration::zero();
        Callback begin;
        /// Given the time since the step began, on every frame and last with the whole duration.
        std::function<void(Duration)> update;
    };

    Lifetime owner;
    /// What the chain moves, if anything; `targetMotion` expires when it goes or is told to stand still.
    DisplayObject* target = nullptr;
    Lifetime targetMotion;
    std::string_view tag;
    std::list<Step> steps;
    bool repeats = false;
    bool isOver = false;

    bool isAlive() const { return !isOver && !owner.expired() && !(target && targetMotion.expired()); }
};

/// Steps end in the order of their exact times, whatever the length of a frame, and the clock stands at
/// that exact time while the next step begins. So a chain lasts the sum of its steps, and so does a
/// chain started from another's callback.
class Timeline {
public:
    /// The time since the start of the run.
    Duration now() const { return now_; }

    /// Its first step begins at the present time, but only within the next (or the running) advance().
    void start(std::shared_ptr<Chain> chain);

    void advance(Duration elapsed);

    /// Cancels the chains of that tag that belong to `owner`.
    void cancel(const Lifetime& owner, std::string_view tag);

    /// How long advance() can be put off: zero while something in sight moves, nothing when no step is
    /// waiting.
    std::optional<Duration> idleTime() const;

private:
    /// Whole microseconds, so that sums are exact.
    using Ticks = std::chrono::microseconds;

    struct Run {
        std::shared_ptr<Chain> chain;
        std::optional<std::list<Chain::Step>::iterator> step;
        Ticks stepStart{};
        Ticks roundStart{};
        bool isListedAsMoving = false;

        bool isMoving() const { return chain->isAlive() && step && (*step)->update; }
    };

    void takeNextStep(const std::shared_ptr<Run>& run);
    void updateMoving();

    Ticks now_{};
    /// By the time at which the present step ends; equal times keep their order.
    std::multimap<Ticks, std::shared_ptr<Run>> waiting_;
    std::vector<std::shared_ptr<Run>> moving_;
};

} // namespace quarvel
