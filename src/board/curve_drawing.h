// Curves as lists of points, and motion along them.
#pragma once

#include "engine/group.h"

#include <array>
#include <vector>

namespace quarvel::curveDrawing {

using Path = std::vector<Vec2>;

/// Samples a cubic Bézier curve (start, two handles, end) into `segments` + 1 points.
Path renderPaths(int segments, const std::array<Vec2, 4>& controlPoints);

/// A Fermat spiral around the origin: point i, from 1, lies at the radius `scale` * sqrt(i) and at i
/// times `step` radians.
Path calcSpiralCoord(int count, float scale, float step);

/// In degrees from 0 up to 360; 0 is straight up, 90 to the right.
float heading(Vec2 from, Vec2 to);

struct MoveOptions {
    /// Of the first segment.
    Duration segmentTime{};
    /// Whether each further segment takes a time in proportion to its length, instead of the same time.
    bool constantRate = true;
    /// Whether the object, which is drawn pointing up, turns to face the point it heads for.
    bool rotates = false;
};

/// Puts the object on the path's first point and moves it to the last. Steps added to the result follow
/// its arrival.
Animation init(DisplayObject& object, const Path& path, const MoveOptions& options);
/// The same for an arrowhead that is added to `parent`, to try a path out.
Animation initArrowhead(Group& parent, const Path& path, const MoveOptions& options);

} // namespace quarvel::curveDrawing
