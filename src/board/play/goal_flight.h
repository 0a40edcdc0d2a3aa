// The flight of a collected fruit or gem to the counter.
#pragma once

#include "board/curve_drawing.h"
#include "rules/random.h"

namespace quarvel {

struct GoalFlight {
    curveDrawing::Path path;
    /// Of the first segment; the speed stays the same on the others.
    Duration segmentTime{};

    /// A wide swing to a random side from well right of the counter, and a gentle arc from anywhere else.
    static GoalFlight plan(Vec2 from, Vec2 counter, rules::Random& random);
};

} // namespace quarvel
