// Turns swipes, and arrow keys, into directions.
#pragma once

#include "engine/shapes.h"
#include "rules/direction.h"

#include <functional>

namespace quarvel {

/// One unit that way on the screen.
Vec2 unitStep(rules::Direction direction);

struct SwipeOptions {
    /// Asked when a touch begins, and again before each swipe is reported.
    std::function<bool()> accepts = [] { return true; };
    std::function<void(rules::Direction)> onSwipe;
    bool takesArrowKeys = false;
};

/// One touch makes one swipe at most, as soon as it has gone far enough.
class SwipeArea : public Rectangle {
public:
    SwipeArea(Stage& stage, const Rect& area, SwipeOptions options);

private:
    void follow(const Touch& touch);
    void onKey(const Key& key);
    void report(rules::Direction direction) const;

    SwipeOptions options_;
    /// A finger is down and has not chosen its direction yet.
    bool isUndecided_ = false;
};

} // namespace quarvel
