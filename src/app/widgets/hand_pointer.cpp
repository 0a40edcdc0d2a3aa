/*
 * Plays endless tapping gestures with a picture of a hand. Each gesture is one chain of animation
 * steps, put together from the helpers that show, press and hide the hand, and it begins with
 * restart(), which ends the gesture before it.
 */
#include "app/widgets/hand_pointer.h"

#include "engine/stage.h"

namespace quarvel {
namespace {

/// Where the fingertip is, as a share of the picture's width.
constexpr float fingerX = 0.4f;

// The start values are set anew each time, because vanish() leaves the hand at a scale of 0.01.
void appear(Animation& steps, Vec2 place) {
    steps.set({.x = place.x, .y = place.y, .scale = 0.5f, .alpha = 0})
        .to({.scale = 1, .alpha = 1}, 250ms, ease::outBack);
}

void press(Animation& steps, Duration pause) {
    steps.wait(pause).to({.scale = 0.9f}, 400ms, ease::outQuad).to({.scale = 1}, 400ms, ease::inQuad);
}

void vanish(Animation& steps, Duration pause, Duration time) {
    steps.wait(pause).to({.scale = 0.01f}, time, ease::outCubic).set({.alpha = 0});
}

} // namespace

HandPointer::HandPointer(Stage& stage)
    : Image(stage, "assets/img/manito2.png", Size::square(stage.screen().pick(100, 55))) {
    setAnchor({fingerX, 0.5f});
    setAlpha(0);
}

void HandPointer::tapInTurn(Vec2 first, Vec2 second) {
    Animation steps = restart();
    const auto tap = [&](Vec2 place, Duration rest) {
        appear(steps, place);
        press(steps, 200ms);
        vanish(steps, 400ms, 250ms);
        steps.wait(rest);
    };
    // One round takes 5600 ms: each tap has 1900 ms of movement and pauses, followed by a rest of
    // 300 or 1500 ms.
    tap(first, 300ms);
    tap(second, 1500ms);
    steps.repeat();
}

void HandPointer::tapTwice(Vec2 place) {
    Animation steps = restart().wait(300ms);
    appear(steps, place);
    press(steps, 200ms);
    press(steps, 400ms);
    vanish(steps, 500ms, 150ms);
    steps.wait(1100ms).repeat();
}

void HandPointer::stop() {
    stopAnimations();
    setAlpha(0);
}

// Stopping first keeps two gestures from moving the hand at once, and leaves it hidden during a
// wait at the start of the new chain.
Animation HandPointer::restart() {
    stop();
    toFront();
    return animate();
}

} // namespace quarvel
