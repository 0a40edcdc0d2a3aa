/*
 * Builds chains of steps for the timeline to run. The handle holds its chain weakly, so every call
 * on a chain that is gone does nothing. Tweens are made of the same two steps that callers can add
 * themselves, call() and drive(), and reach the object through a table of its properties.
 */
#include "engine/animation.h"

#include "engine/display_object.h"

#include <array>
#include <cassert>
#include <cmath>
#include <utility>

namespace quarvel {
namespace {

// Ties a field of Pose to its getter and setter. A field without a row in the table below would be
// ignored by every tween.
struct Property {
    std::optional<float> Pose::*goal;
    float (DisplayObject::*get)() const;
    void (DisplayObject::*set)(float);
};

constexpr std::array properties{
    Property{&Pose::x, &DisplayObject::x, &DisplayObject::setX},
    Property{&Pose::y, &DisplayObject::y, &DisplayObject::setY},
    Property{&Pose::width, &DisplayObject::width, &DisplayObject::setWidth},
    Property{&Pose::height, &DisplayObject::height, &DisplayObject::setHeight},
    Property{&Pose::scale, &DisplayObject::scale, &DisplayObject::setScale},
    Property{&Pose::rotation, &DisplayObject::rotation, &DisplayObject::setRotation},
    Property{&Pose::alpha, &DisplayObject::alpha, &DisplayObject::setAlpha},
    Property{&Pose::exposure, &DisplayObject::exposure, &DisplayObject::setExposure},
    Property{&Pose::brightness, &DisplayObject::brightness, &DisplayObject::setBrightness},
};

struct Tween {
    DisplayObject* object;
    Pose goal;
    std::array<float, properties.size()> start{};

    void begin() {
        for (std::size_t i = 0; i < properties.size(); ++i)
            start[i] = (object->*properties[i].get)();
    }

    void show(float progress) const {
        for (std::size_t i = 0; i < properties.size(); ++i) {
            if (const auto& value = goal.*properties[i].goal)
                (object->*properties[i].set)(std::lerp(start[i], *value, progress));
        }
    }
};

} // namespace

Animation& Animation::wait(Duration duration) {
    return append({.duration = duration});
}

Animation& Animation::call(Callback callback) {
    return append({.begin = std::move(callback)});
}

Animation& Animation::drive(std::function<void(float)> update, Duration duration, Easing easing) {
    return append(
        {.duration = duration, .update = [update = std::move(update), duration, easing](Duration time) {
             // The last call passes 1 itself, whatever the easing would give. Testing the time
             // first also keeps a duration of zero, as set() uses, from being a divisor.
             update(time >= duration ? 1 : easing(static_cast<float>(time / duration)));
         }});
}

Animation& Animation::eachFrame(std::function<void(Duration)> update) {
    return append({.duration = std::nullopt,
                   .update = [update = std::move(update), last = Duration::zero()](Duration time) mutable {
                       // `last` lives in the closure between frames: calls at 16 ms and 33 ms pass
                       // on 16 ms and 17 ms.
                       update(time - std::exchange(last, time));
                   }});
}

Animation& Animation::to(const Pose& pose, Duration duration, Easing easing) {
    // Both steps share one tween. The start values are read when the first step runs, not when the
    // chain is built, so a second to() sets out from where the first ended, and a repeated chain
    // reads them anew. If the chain is gone, target() is null, but both steps are then dropped as
    // well.
    const auto tween = std::make_shared<Tween>(Tween{target(), pose});
    call([tween] { tween->begin(); });
    return drive([tween](float progress) { tween->show(progress); }, duration, easing);
}

Animation& Animation::thenRemove() {
    // Captures the object and not the handle, which may be gone by then.
    return call([object = target()] { object->remove(); });
}

Animation& Animation::repeat() {
    if (const auto chain = chain_.lock())
        chain->repeats = true;
    return *this;
}

Animation& Animation::tag(std::string_view name) {
    if (const auto chain = chain_.lock())
        chain->tag = name;
    return *this;
}

void Animation::cancel() {
    // Only sets a flag and destroys no step, so a callback may cancel the chain that is running
    // it.
    if (const auto chain = chain_.lock())
        chain->isOver = true;
}

bool Animation::isRunning() const {
    const auto chain = chain_.lock();
    return chain && chain->isAlive();
}

Animation& Animation::append(Chain::Step step) {
    if (const auto chain = chain_.lock())
        chain->steps.push_back(std::move(step));
    return *this;
}

DisplayObject* Animation::target() const {
    const auto chain = chain_.lock();
    assert(!chain || chain->target);
    return chain ? chain->target : nullptr;
}

} // namespace quarvel
