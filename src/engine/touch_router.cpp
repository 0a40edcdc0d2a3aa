/*
 * Sends a finger's touch to one holder, focus_. A new touch is offered to the objects under it
 * from the front until one takes it, and the later phases go to that holder alone. At each phase a
 * group above the object may intercept the touch; a holder that loses it this way is told so.
 */
#include "engine/touch_router.h"

#include <utility>

namespace quarvel {

void TouchRouter::touch(TouchPhase phase, Vec2 position, Duration time) {
    if (phase == TouchPhase::began) {
        // Done before start_ changes, so that the old holder's lost touch still carries the point
        // where its own touch began.
        dropFocus({phase, position, start_, time});
        start_ = position;
        begin({phase, position, start_, time});
    } else {
        follow({phase, position, start_, time});
    }
}

// The frontmost object that takes touches decides, so a popup also keeps the wheel from what it covers.
void TouchRouter::wheel(Vec2 position, float distance) {
    const auto handlers = handlersAt(position);
    if (handlers.empty() || focus_)
        return;
    for (DisplayObject* object = handlers.front().get(); object; object = object->parent()) {
        auto* group = dynamic_cast<Group*>(object);
        if (group && group->scrollByWheel(distance))
            return;
    }
}

void TouchRouter::interrupt(Duration time) {
    dropFocus({TouchPhase::lost, start_, start_, time});
}

void TouchRouter::begin(const Touch& touch) {
    for (const auto& candidate : handlersAt(touch.position)) {
        if (!candidate)
            continue;
        Group* interceptor = interceptorOf(*candidate, touch);
        const Ref<DisplayObject> taker = interceptor ? *interceptor : *candidate;
        // A taker that declines leaves the touch to the next candidate behind it.
        if (deliver(*taker, touch)) {
            focus_ = taker;
            return;
        }
    }
}

void TouchRouter::follow(const Touch& touch) {
    if (focus_ && !focus_->isVisibleOnStage())
        dropFocus(touch);
    if (!focus_)
        return;
    // The group takes over in the middle, with the present touch and no began, while the old
    // holder gets the same touch as lost.
    if (Group* interceptor = interceptorOf(*focus_, touch)) {
        dropFocus(touch);
        focus_ = *interceptor;
    }
    // Any phase but moved ends the touch. focus_ is emptied before the handler runs, so an
    // interrupt() from within it finds no holder to tell a second time.
    const auto holder = touch.phase == TouchPhase::moved ? focus_ : std::exchange(focus_, {});
    if (holder)
        deliver(*holder, touch);
}

void TouchRouter::dropFocus(Touch touch) {
    touch.phase = TouchPhase::lost;
    if (const auto holder = std::exchange(focus_, {}))
        deliver(*holder, touch);
}

std::vector<Ref<DisplayObject>> TouchRouter::handlersAt(Vec2 position) const {
    std::vector<DisplayObject*> found;
    tree_.collectHandlers(position, found);
    std::vector<Ref<DisplayObject>> handlers;
    handlers.reserve(found.size());
    for (DisplayObject* object : found)
        handlers.emplace_back(*object);
    return handlers;
}

// The search starts at the parent, so an object never intercepts its own touch, and the nearest
// willing group wins.
Group* TouchRouter::interceptorOf(const DisplayObject& object, const Touch& touch) {
    Group* group = object.parent();
    while (group && !group->interceptsTouch(touch))
        group = group->parent();
    return group;
}

bool TouchRouter::deliver(DisplayObject& object, const Touch& touch) {
    const auto handler = object.touchHandler_;
    return handler && (*handler)(touch);
}

} // namespace quarvel
