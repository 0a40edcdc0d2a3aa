// A list that scrolls vertically, the way it does on a phone.
#pragma once

#include "engine/group.h"
#include "engine/signal.h"

#include <deque>
#include <optional>

namespace quarvel {

/// What the player's own scrolling does; scrollTo() reports nothing.
enum class ScrollEvent {
    moved,         ///< A drag or the wheel moved the content.
    ended,         ///< The finger was lifted; the content may glide on.
    stopped,       ///< The content has come to rest.
    reachedTop,    ///< It was dragged or thrown past its start.
    reachedBottom, ///< It was dragged or thrown past its end.
};

struct ScrollOptions {
    /// Whether the content can be pulled past its ends, to spring back.
    bool bounces = true;
};

/// Takes a touch over from its children once the finger has moved more than 10 units vertically.
class ScrollView : public Container {
public:
    /// `frame` is in the parent's coordinates.
    ScrollView(Stage& stage, const Rect& frame, ScrollOptions options = {});

    /// What scrolls goes in here; its origin is the top left of the page.
    Group& content() const { return content_; }

    /// The height of the page. Changing it does not move the content.
    float scrollHeight() const { return scrollHeight_; }
    void setScrollHeight(float height) { scrollHeight_ = height; }

    /// How far the page is scrolled down from its top.
    float scrollDistance() const { return -content_.y(); }
    float maxScrollDistance() const { return std::max(scrollHeight_ - height(), 0.0f); }

    void scrollTo(float distance);
    /// The player may take the content over on the way, so what must follow belongs in a timer.
    void scrollTo(float distance, Duration duration);

    Signal<ScrollEvent>& events() { return events_; }

    bool interceptsTouch(const Touch& touch) override;
    bool scrollByWheel(float distance) override;

private:
    struct Sample {
        Duration time;
        float y;
    };

    void handle(const Touch& touch);
    void drag(const Touch& touch);
    void release(const Touch& touch);
    float flingSpeed(Duration now) const;
    void glide(float speed);
    void springBack(float speed);
    Animation& moveTo(float distance, Duration duration, Easing easing);
    void stopMotion();
    void reportLimit(float distance);
    float withinLimits(float distance) const { return std::clamp(distance, 0.0f, maxScrollDistance()); }

    Group& content_ = add<Group>();
    ScrollOptions options_;
    float scrollHeight_ = 0;
    Signal<ScrollEvent> events_;
    Animation motion_;
    /// Units a millisecond, downwards; not 0 only while gliding.
    float speed_ = 0;
    /// Where the wheel is taking the content, so that quick notches add up.
    std::optional<float> wheelGoal_;
    /// The latest places of the finger; empty when there is no drag.
    std::deque<Sample> samples_;
};

} // namespace quarvel
