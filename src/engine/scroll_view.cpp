/*
 * Moves one content group vertically, either straight under the finger or by a single running
 * animation. Touches arrive at handle(), which begins a drag, feeds it and ends it through
 * release(); from there glide() carries the content on, or springBack() fetches it from beyond its
 * ends. Glides, springs, timed scrolls and wheel steps share motion_, so each begins with
 * stopMotion(). The scroll position is kept nowhere but in the content's y, as its negative.
 */
#include "engine/scroll_view.h"

namespace quarvel {
namespace {

constexpr float takeoverDistance = 10;
/// The share of a drag that the content follows beyond its ends.
constexpr float overscrollGrip = 0.4f;
/// A throw's speed is the finger's over this long before it is lifted.
constexpr Duration flingWindow = 100ms;
/// The time in which a glide slows to 1/e of its speed.
constexpr Duration glideDecay = 325ms;
constexpr Duration overshootTime = 90ms;
constexpr Duration springTime = 350ms;
constexpr Duration wheelTime = 140ms;

// In units a millisecond.
constexpr float restingSpeed = 0.02f;
constexpr float maxSpeed = 8;
/// A touch on content that glides faster than this only stops it.
constexpr float catchSpeed = 0.3f;

float milliseconds(Duration duration) {
    return static_cast<float>(duration.count());
}

} // namespace

ScrollView::ScrollView(Stage& stage, const Rect& frame, ScrollOptions options)
    : Container(stage, frame.size()), options_(options) {
    place(anchor::topLeft, frame.topLeft());
    onTouch([this](const Touch& touch) {
        handle(touch);
        return true;
    });
}

void ScrollView::scrollTo(float distance) {
    stopMotion();
    // Without the stop above, a running glide or spring would carry the content away from here
    // again.
    content_.setY(-distance);
}

void ScrollView::scrollTo(float distance, Duration duration) {
    moveTo(distance, duration, ease::outQuad);
}

bool ScrollView::interceptsTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::began)
        return std::abs(speed_) > catchSpeed;
    return touch.phase == TouchPhase::moved && std::abs(touch.travel().y) > takeoverDistance;
}

bool ScrollView::scrollByWheel(float distance) {
    // Counts from the pending goal: two notches of 50 from 100 lead to 150 and then 200, even if
    // the content is only at 120 when the second one comes.
    const float goal = withinLimits(wheelGoal_.value_or(scrollDistance()) + distance);
    if (goal == scrollDistance())
        return true;
    moveTo(goal, wheelTime, ease::outCubic).call([this] {
        wheelGoal_.reset();
        events_.emit(ScrollEvent::stopped);
    });
    // Must follow moveTo(), whose stopMotion() clears the goal.
    wheelGoal_ = goal;
    events_.emit(ScrollEvent::moved);
    return true;
}

void ScrollView::handle(const Touch& touch) {
    // There are no samples either when the touch was taken over in mid-move, so that its first
    // phase here is not `began`.
    if (samples_.empty() || touch.phase == TouchPhase::began) {
        stopMotion();
        // A touch taken over from a child starts where the takeover was due, so the content does not jump.
        const float slack = std::clamp(touch.travel().y, -takeoverDistance, +takeoverDistance);
        samples_ = {{touch.time, touch.start.y + slack}};
    }
    if (touch.phase == TouchPhase::moved)
        drag(touch);
    else if (touch.phase != TouchPhase::began)
        release(touch);
}

void ScrollView::drag(const Touch& touch) {
    stopMotion();
    const float before = scrollDistance();
    // Undoes the grip to regain the finger's own distance: content shown 20 beyond its end stands
    // for 50 of drag, and 10 more make 60, shown as 24.
    const float overscroll = (before - withinLimits(before)) / overscrollGrip;
    const float wanted = withinLimits(before) + overscroll + samples_.back().y - touch.position.y;
    const float excess = wanted - withinLimits(wanted);
    content_.setY(-(withinLimits(wanted) + (options_.bounces ? excess * overscrollGrip : 0)));

    samples_.push_back({touch.time, touch.position.y});
    // The sample just added has age 0, so the queue never runs empty here.
    while (touch.time - samples_.front().time > flingWindow)
        samples_.pop_front();

    events_.emit(ScrollEvent::moved);
    // Once the content is pulled past an end, further moves do not report that end again.
    if (overscroll == 0)
        reportLimit(wanted);
}

void ScrollView::release(const Touch& touch) {
    // Read before the samples are cleared. A touch that finishes in another phase than `ended`
    // throws nothing; glide(0) then still emits `stopped`, as its first frame finds the speed
    // below restingSpeed.
    const float speed = touch.phase == TouchPhase::ended ? flingSpeed(touch.time) : 0;
    samples_.clear();
    if (scrollDistance() == withinLimits(scrollDistance()))
        glide(speed);
    else
        springBack(0);
    events_.emit(ScrollEvent::ended);
}

float ScrollView::flingSpeed(Duration now) const {
    const Duration span = now - samples_.front().time;
    // Avoids a division by 0, and gives no throw to a finger that rested for over 100 ms before it
    // was lifted.
    if (span <= 0ms || now - samples_.back().time > flingWindow)
        return 0;
    return std::clamp((samples_.front().y - samples_.back().y) / milliseconds(span), -maxSpeed, +maxSpeed);
}

void ScrollView::glide(float speed) {
    stopMotion();
    speed_ = speed;
    motion_ = content_.animate().eachFrame([this](Duration elapsed) {
        const float kept = std::exp(-milliseconds(elapsed) / milliseconds(glideDecay));
        // The distance covered under exponential decay, so the path does not depend on the frame
        // rate. A throw of 2 units a millisecond tends towards 2 * 325 = 650 units.
        const float wanted = scrollDistance() + speed_ * milliseconds(glideDecay) * (1 - kept);
        speed_ *= kept;
        content_.setY(-withinLimits(wanted));
        if (wanted != withinLimits(wanted)) {
            springBack(options_.bounces ? speed_ : 0);
            reportLimit(wanted);
        } else if (std::abs(speed_) < restingSpeed) {
            stopMotion();
            events_.emit(ScrollEvent::stopped);
        }
    });
}

// Runs on past the end for a moment if the content arrived with `speed`.
void ScrollView::springBack(float speed) {
    const float rest = withinLimits(scrollDistance());
    // The way covered while slowing evenly to 0, which ease::outQuad starts at just that speed: 2
    // units a millisecond over 90 ms give 90 units, if a fifth of the view allows it.
    const float overshoot = std::clamp(speed * milliseconds(overshootTime) / 2, -height() / 5, height() / 5);
    moveTo(scrollDistance() + overshoot, speed == 0 ? 0ms : overshootTime, ease::outQuad)
        .to({.y = -rest}, springTime, ease::outCubic)
        .call([this] { events_.emit(ScrollEvent::stopped); });
}

Animation& ScrollView::moveTo(float distance, Duration duration, Easing easing) {
    stopMotion();
    // Kept in motion_ so that stopMotion() can cancel it, and returned so that callers can add
    // steps to the same chain.
    motion_ = content_.animate().to({.y = -distance}, duration, easing);
    return motion_;
}

void ScrollView::stopMotion() {
    motion_.cancel();
    speed_ = 0;
    wheelGoal_.reset();
}

void ScrollView::reportLimit(float distance) {
    // Needs the distance before clamping, since a clamped one would never count as past an end.
    if (distance != withinLimits(distance))
        events_.emit(distance < 0 ? ScrollEvent::reachedTop : ScrollEvent::reachedBottom);
}

} // namespace quarvel
