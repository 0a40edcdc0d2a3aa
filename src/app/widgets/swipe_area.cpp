/*
 * Reads touches on a transparent rectangle, and arrow keys if asked to, as one of four directions.
 * Both ways end in report(), which asks accepts() before it calls onSwipe. A flag set when a touch
 * begins is spent by its first direction, so the rest of that movement is ignored.
 */
#include "app/widgets/swipe_area.h"

#include "engine/stage.h"

namespace quarvel {
namespace {

using rules::Direction;

/// Along either axis.
constexpr float swipeDistance = 20;

// A travel of (12, -25) is up. (15, 15) is nothing yet, as neither axis has reached 20, and the
// tie (25, 25) goes to the vertical: down.
std::optional<Direction> directionOf(Vec2 travel) {
    const float across = std::abs(travel.x);
    const float along = std::abs(travel.y);
    if (std::max(across, along) < swipeDistance)
        return std::nullopt;
    if (across > along)
        return travel.x > 0 ? Direction::right : Direction::left;
    return travel.y < 0 ? Direction::up : Direction::down;
}

std::optional<Direction> directionOf(const Key& key) {
    if (key.name == "left")
        return Direction::left;
    if (key.name == "right")
        return Direction::right;
    if (key.name == "up")
        return Direction::up;
    if (key.name == "down")
        return Direction::down;
    return std::nullopt;
}

} // namespace

Vec2 unitStep(Direction direction) {
    switch (direction) {
    case Direction::left: return {-1, 0};
    case Direction::right: return {1, 0};
    case Direction::up: return {0, -1};
    case Direction::down: return {0, 1};
    }
    return {};
}

SwipeArea::SwipeArea(Stage& stage, const Rect& area, SwipeOptions options)
    : Rectangle(stage, area.size(), colors::transparent), options_(std::move(options)) {
    setPosition(area.center());
    onTouch([this](const Touch& touch) {
        follow(touch);
        return true;
    });
    if (options_.takesArrowKeys)
        stage.keys().listen(*this, [this](const Key& key) { onKey(key); });
}

void SwipeArea::follow(const Touch& touch) {
    if (touch.phase != TouchPhase::moved) {
        // A touch that begins while accepts() says no stays ignored to its end, even if the answer
        // changes meanwhile. Every phase but a move or an accepted beginning clears the flag.
        isUndecided_ = touch.phase == TouchPhase::began && options_.accepts();
        return;
    }
    if (const auto direction = directionOf(touch.travel()); direction && isUndecided_) {
        // Cleared before the report, so a swipe that is refused there is used up as well.
        isUndecided_ = false;
        report(*direction);
    }
}

void SwipeArea::onKey(const Key& key) {
    // Keys wait while a finger has yet to choose its direction, and count again once it has, even
    // if it is still down.
    if (const auto direction = directionOf(key); direction && key.phase == KeyPhase::down && !isUndecided_)
        report(*direction);
}

void SwipeArea::report(Direction direction) const {
    if (options_.accepts())
        options_.onSwipe(direction);
}

} // namespace quarvel
