// Tweens and timers, written as chains that read from top to bottom.
#pragma once

#include "engine/easing.h"
#include "engine/timeline.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace quarvel {

/// The values a tween leads to; those left out stay as they are.
struct Pose {
    std::optional<float> x;
    std::optional<float> y;
    std::optional<float> width;
    std::optional<float> height;
    std::optional<float> scale;
    std::optional<float> rotation;
    std::optional<float> alpha;
    std::optional<float> exposure;
    std::optional<float> brightness;
};

/// A handle on a chain of steps. It may be dropped or kept: the chain runs until its last step, until it
/// is cancelled or until its owner ends. No step runs before the code that builds the chain has returned.
///
///     badge.animate()
///         .to({.y = badge.y() - 20}, 400ms, ease::outCubic)
///         .wait(150ms)
///         .to({.scale = 0.01f}, 200ms, ease::inBack)
///         .thenRemove();
class Animation {
public:
    /// Stands for no chain, like one that is over.
    Animation() = default;
    explicit Animation(const std::shared_ptr<Chain>& chain) : chain_(chain) {}

    Animation& wait(Duration duration);
    Animation& call(Callback callback);
    /// Calls `update` on every frame with the eased progress, last with exactly 1.
    Animation& drive(std::function<void(float)> update, Duration duration, Easing easing = ease::linear);
    /// Calls `update` on every frame, without end, with the time since its last call.
    Animation& eachFrame(std::function<void(Duration)> update);

    // These three need a chain made by animate().

    /// Tweens from the values that the object has when this step begins.
    Animation& to(const Pose& pose, Duration duration, Easing easing = ease::linear);
    Animation& set(const Pose& pose) { return to(pose, Duration::zero()); }
    Animation& thenRemove();

    /// Starts again from the first step whenever the last has ended.
    Animation& repeat();
    /// Names the chain for its owner's cancel(); the text must outlive it.
    Animation& tag(std::string_view name);

    /// Leaves everything where it stands; no further step runs.
    void cancel();
    bool isRunning() const;

private:
    Animation& append(Chain::Step step);
    DisplayObject* target() const;

    std::weak_ptr<Chain> chain_;
};

} // namespace quarvel
