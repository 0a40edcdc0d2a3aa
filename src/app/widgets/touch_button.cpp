/*
 * Takes a button from press to action. follow() starts the press, drops it when the finger strays,
 * or passes it to release(), which calls act() at once or after the delay. isHeld_ spans press to
 * release, and isActive_ is off from the release until the rest is over. While a delayed action is
 * due the ActionGate knows of it, and isAtRest() asks that gate before any new press.
 */
#include "app/widgets/touch_button.h"

#include "app/application.h"
#include "engine/action_gate.h"
#include "engine/scene.h"

namespace quarvel {

TouchButton::TouchButton(Application& app, std::string_view file, Size size) : TouchButton(app, size) {
    face_ = &add<Image>(file, size);
}

TouchButton::TouchButton(Application& app, const ImageSheet& sheet, int frame, Size size)
    : TouchButton(app, size) {
    face_ = &add<Image>(sheet, frame, size);
}

TouchButton::TouchButton(Application& app, Size size) : Group(app.stage, size), app_(app) {}

void TouchButton::onPress(ButtonOptions options, Callback action) {
    options_ = std::move(options);
    action_ = std::move(action);
    onTouch([this](const Touch& touch) {
        // A caption or badge that sticks out is no part of the button.
        if (touch.phase == TouchPhase::began && !stageBounds().contains(touch.position))
            return false;
        follow(touch);
        return true;
    });
}

void TouchButton::setActive(bool isActive) {
    // A rest still running would otherwise switch the button on later, against a setActive(false)
    // made in the meantime.
    resting_.cancel();
    isActive_ = isActive;
}

Text& TouchButton::addLabel(std::string_view text, const TextStyle& style, float margin) {
    Text& label = add<Text>(text, style);
    label.shrinkToFit({.width = width() - margin});
    return label;
}

void TouchButton::follow(const Touch& touch) {
    if (touch.phase == TouchPhase::began) {
        // A refused press leaves isHeld_ false, so the later phases of that touch do nothing.
        if (isActive_ && isAtRest() && (!options_.accepts || options_.accepts()))
            press();
        return;
    }
    if (!isHeld_)
        return;
    // The release is looked at first, so it counts wherever the finger is by then. With a width of
    // 50 and a reach of 1, a move beyond 50 from the centre drops the press, and coming back does
    // not revive it.
    if (touch.isRelease()) {
        release();
    } else if (touch.phase == TouchPhase::lost ||
               toLocal(touch.position).length() > options_.reach * width()) {
        isHeld_ = false;
        setLit(false);
    }
}

void TouchButton::press() {
    isHeld_ = true;
    if (options_.pressSound)
        app_.audioModule.play(*options_.pressSound);
    setLit(true);
}

void TouchButton::release() {
    isHeld_ = false;
    // Keeps the button from being pressed again during the delay, before act() settles the rest.
    setActive(false);
    if (options_.releaseSound)
        app_.audioModule.play(*options_.releaseSound);
    if (options_.onRelease)
        options_.onRelease();
    if (options_.delay > 0ms) {
        if (ActionGate* gate = ActionGate::of(*this))
            gate->awaitAction(*this);
        after(options_.delay, [this] { act(); });
    } else {
        act();
    }
}

// The rest begins first, so that the action has the last word on whether the button is active. An
// action that is dropped leaves no button waiting for it to make it active again.
void TouchButton::act() {
    setLit(false);
    if (ActionGate* gate = ActionGate::of(*this))
        gate->endAwaitedAction(*this);
    Scene* owner = scene();
    const bool isDropped = owner && app_.scenes.isLeaving(*owner);
    // A rest of zero frees the button at once and a longer one by timer. With untilReactivated it
    // stays inactive, unless the action is dropped.
    if (options_.rest == 0ms || (isDropped && !options_.rest))
        isActive_ = true;
    else if (options_.rest)
        resting_ = after(*options_.rest, [this] { isActive_ = true; });
    if (isDropped)
        return;
    // Runs a copy, because the action may call onPress() on this very button and so replace
    // action_ while it is running.
    if (const Callback action = action_)
        action();
}

Scene* TouchButton::scene() const {
    for (Group* group = parent(); group; group = group->parent()) {
        if (auto* scene = dynamic_cast<Scene*>(group))
            return scene;
    }
    return nullptr;
}

bool TouchButton::isAtRest() const {
    const ActionGate* gate = ActionGate::of(*this);
    const Scene* owner = scene();
    return !(gate && gate->isAwaitingAction()) && !(owner && app_.scenes.isLeaving(*owner));
}

void TouchButton::setLit(bool isLit) {
    // Without a face the group itself is lit.
    DisplayObject& lit = face_ ? static_cast<DisplayObject&>(*face_) : *this;
    lit.setExposure(isLit ? options_.exposure : 0);
    if (options_.onLight)
        options_.onLight(isLit);
}

} // namespace quarvel
