/*
 * Starts animations tied to their owner's lifetime. The other starters build on a plain sequence
 * or on a chain with a target, and all of them hand the timeline a chain that the returned
 * animation shares, so steps can still be added after the start.
 */
#include "engine/scope.h"

#include "engine/display_object.h"

namespace quarvel {

Animation Owner::sequence() {
    return start({.owner = lifetime()});
}

Animation Owner::after(Duration delay, Callback callback) {
    return sequence().wait(delay).call(std::move(callback));
}

// The wait is part of what repeats, so the first call comes after one period, not at once.
Animation Owner::every(Duration period, Callback callback) {
    return after(period, std::move(callback)).repeat();
}

Animation Owner::animate(DisplayObject& target) {
    return start({.owner = lifetime(), .target = &target, .targetMotion = target.motionLifetime()});
}

void Owner::cancel(std::string_view tag) {
    timeline_.cancel(lifetime(), tag);
}

Animation Owner::start(Chain chain) {
    const auto shared = std::make_shared<Chain>(std::move(chain));
    timeline_.start(shared);
    return Animation(shared);
}

// The token is made on first demand. After the end no new one is made, so a late watcher gets an
// empty lifetime.
Lifetime Owner::Life::watch() const {
    if (!token_ && !hasEnded_)
        token_ = std::make_shared<char>();
    return token_;
}

void Owner::Life::end() {
    token_.reset();
    hasEnded_ = true;
}

} // namespace quarvel
