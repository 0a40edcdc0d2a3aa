/*
 * Plays the win sequence without waiting for the player. The praise and stage lines go up first,
 * then a plane follows a looping curve while its timer sheds confetti. The end of the flight
 * starts the fading of the lines and the wait for the next level.
 */
#include "no_incluir/plane/plane_flight.h"

#include "app/application.h"
#include "app/widgets/confetti.h"
#include "board/curve_drawing.h"
#include "engine/drift.h"

namespace quarvel {
namespace {

constexpr float planeSize = 200;
constexpr Duration confettiInterval = 20ms;
constexpr Duration confettiLife = 1500ms;

/// From the lower left to the right. The handles lie far beyond the opposite sides, so the curve loops.
curveDrawing::Path loopThrough(const Rect& screen) {
    // With 20 ms a segment, the flight takes about 3.6 seconds.
    constexpr int segments = 180;
    const Vec2 start{screen.left - planeSize, screen.bottom};
    const Vec2 end{screen.right + planeSize, screen.bottom - 0.3f * screen.width()};
    // On a screen 400 wide with its left at 0, the plane goes from -200 to 600, and the handles
    // lie at 920 and -520.
    const float swing = 0.8f * screen.width();
    return curveDrawing::renderPaths(
        segments, {start, {end.x + swing, screen.top}, {start.x - swing, screen.top}, end});
}

float eitherWay(rules::Random& random, float amount) {
    return random.below(2) == 0 ? -amount : amount;
}

} // namespace

void PlaneFlight::play(const ClearedLevel& level, Callback buildNextLevel) {
    Group& lines = add<Group>();
    lines.toBack();
    const float praiseBottom = addPraise(lines);
    addStageLine(addAfterPraise(lines), level.nextLevelNumber, praiseBottom + 20);

    // The group is captured by reference, so it must outlive the flight; it is removed only after
    // the fade started here.
    fly([this, &lines, buildNextLevel = std::move(buildNextLevel)] {
        lines.animate().wait(confettiLife).to({.alpha = 0}, 100ms).thenRemove();
        // This wait equals a piece's time before fading, so even the last pieces are starting to
        // fade when the next level is built.
        after(confettiLife, buildNextLevel);
    });
}

void PlaneFlight::fly(Callback onGone) {
    const std::string file = "assets/img/avion" + std::to_string(app().random.between(1, 2)) + ".png";
    Image& plane = add<Image>(file, Size::square(planeSize));
    plane.every(confettiInterval, [this, &plane] {
        shedConfetti(plane.position());
        // Each new piece is added after the plane, which would otherwise end up beneath its own
        // confetti.
        plane.toFront();
    });
    curveDrawing::init(plane, loopThrough(layout().visible), {.segmentTime = 20ms, .rotates = true})
        .call(std::move(onGone))
        .thenRemove();
}

void PlaneFlight::shedConfetti(Vec2 plane) {
    constexpr float impulse = 0.05f;
    rules::Random& random = app().random;
    // Both axes are offset by 10 to 30 either way, so no piece starts at the plane's exact centre.
    const auto scatter = [&random] { return eitherWay(random, static_cast<float>(random.between(10, 30))); };

    Image& piece = addConfettiPiece(*this, random);
    piece.setSize(Size::square(static_cast<float>(random.between(5, 20))));
    piece.setPosition(plane + Vec2{scatter(), scatter()});
    drift(piece, {.radius = 15,
                  .density = 0.1f,
                  .linearImpulse = {eitherWay(random, impulse), eitherWay(random, impulse)}});
    // Each piece removes itself after 1650 ms; at one every 20 ms, about 83 exist at once.
    piece.animate().wait(confettiLife).to({.alpha = 0}, 150ms).thenRemove();
}

} // namespace quarvel
