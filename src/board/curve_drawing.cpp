/*
 * Makes paths of points, along a cubic Bézier curve or a spiral, and turns a path into a chain of
 * animation steps that carries an object along it. The arrowhead takes the same way through init()
 * as any other object.
 */
#include "board/curve_drawing.h"

#include "engine/shapes.h"

namespace quarvel::curveDrawing {

Path renderPaths(int segments, const std::array<Vec2, 4>& controlPoints) {
    const auto& [start, firstHandle, secondHandle, end] = controlPoints;
    Path path;
    for (int k = 0; k < segments; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(segments);
        const float u = 1 - t;
        path.push_back(start * (u * u * u) + firstHandle * (3 * t * u * u) + secondHandle * (3 * t * t * u) +
                       end * (t * t * t));
    }
    // The end is added exactly, not computed: 4 segments give t = 0, 0.25, 0.5 and 0.75, then this
    // fifth point. With no segments the path is the end alone.
    path.push_back(end);
    return path;
}

Path calcSpiralCoord(int count, float scale, float step) {
    Path points;
    for (int i = 1; i <= count; ++i) {
        const auto number = static_cast<float>(i);
        // The square root keeps the points evenly spread as the spiral widens: at scale 10, point
        // 4 lies 20 out and point 9 lies 30. The step is in radians.
        points.push_back(Vec2{scale * std::sqrt(number), 0}.rotated(toDegrees(number * step)));
    }
    return points;
}

float heading(Vec2 from, Vec2 to) {
    // 0 is up and 90 is right, as y grows downwards. Leftwards, 180 + 90 + 360 wraps to 270; the
    // added 360 keeps the result from being negative.
    return std::fmod(toDegrees(std::atan2(to.y - from.y, to.x - from.x)) + 90 + 360, 360.0f);
}

Animation init(DisplayObject& object, const Path& path, const MoveOptions& options) {
    Animation steps = object.animate();
    if (!path.empty())
        object.setPosition(path.front());
    // A single point only places the object, and an empty path leaves it where it is.
    if (path.size() < 2)
        return steps;
    if (options.rotates)
        object.setRotation(heading(path[0], path[1]));

    // A first segment of no length gives no speed to keep.
    const float reference = distance(path[0], path[1]);
    // The first segment sets the speed: if it is 50 long and takes 200ms, one of 100 takes 400ms.
    const bool keepsSpeed = options.constantRate && reference > 0;
    for (std::size_t next = 1; next < path.size(); ++next) {
        const Vec2 from = path[next - 1];
        const Vec2 to = path[next];
        if (options.rotates)
            steps.set({.rotation = heading(from, to)});
        steps.to({.x = to.x, .y = to.y},
                 options.segmentTime * (keepsSpeed ? distance(from, to) / reference : 1));
    }
    return steps;
}

Animation initArrowhead(Group& parent, const Path& path, const MoveOptions& options) {
    // The tip points up when unrotated, which agrees with heading().
    return init(parent.add<Polygon>(Path{{0, -28}, {30, 28}, {0, 20}, {-30, 28}}), path, options);
}

} // namespace quarvel::curveDrawing
