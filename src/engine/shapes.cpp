/*
 * Turns outlines into coloured triangles. Shape::draw() asks outline() for the corners, gives them
 * to a Tessellator together with the size of a pixel, and passes fill and stroke to the painter as
 * one list, the stroke last so that it lies on top. Smooth edges come from corner colours alone,
 * which fade to alpha 0 across narrow bands. All of this relies on clockwise corners: the other
 * way round, outwards would become inwards.
 */
#include "engine/shapes.h"

#include "engine/painter.h"

#include <algorithm>
#include <array>

namespace quarvel {
namespace {

// Twice the signed area of the triangle of the origin, `a` and `b`; positive if the turn from `a`
// to `b` is clockwise with y pointing down.
float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// The top side of a clockwise outline, from (0, 0) to (10, 0), gives (0, -1), which is up. The two
// points must differ, as their distance is the divisor.
Vec2 outwardNormal(Vec2 from, Vec2 to) {
    const Vec2 along = (to - from) / distance(from, to);
    return {along.y, -along.x};
}

/// Cuts an outline into triangles. Edges are smoothed by a band, one pixel wide, that fades to nothing.
class Tessellator {
public:
    Tessellator(std::vector<Vec2> outline, float pixel) : points_(std::move(outline)), pixel_(pixel) {
        // Neighbours this close would give outwardNormal() a distance of about 0. They do occur:
        // with a radius of 0, a rounded rectangle names each corner three times.
        const auto coincide = [&](Vec2 a, Vec2 b) { return distance(a, b) < pixel_ / 100; };
        points_.erase(std::unique(points_.begin(), points_.end(), coincide), points_.end());
        // std::unique compares neighbours only, so the last point is checked against the first
        // here. On a circle the two coincide.
        if (points_.size() > 1 && coincide(points_.front(), points_.back()))
            points_.pop_back();
        // Without points the loops of fill() and band() do nothing, and at() is never asked to
        // divide by a count of 0.
        if (points_.size() < 3)
            points_.clear();
        for (std::size_t i = 0; i < points_.size(); ++i)
            mitres_.push_back(mitreAt(i));
    }

    void fill(Color color) {
        // The fill is a fan of triangles from the mean to each side, which is why every corner
        // must be in plain view of it.
        Vec2 mean;
        for (const Vec2 point : points_)
            mean = mean + point / static_cast<float>(points_.size());
        // Solid to half a pixel inside the outline and clear half a pixel outside, so the colour
        // is at half strength on the outline itself.
        const Edge inner{-pixel_ / 2, color};
        for (std::size_t i = 0; i < points_.size(); ++i)
            corners_.insert(corners_.end(), {{mean, color}, at(i, inner), at(i + 1, inner)});
        band(inner, {pixel_ / 2, color.withAlpha(0)});
    }

    void stroke(Color color, float width) {
        // With pixels of 1, a width of 4 is solid to 1.5 on either side and fades out at 2.5. A
        // width of 0.25 has no solid part and is drawn at a quarter of its alpha instead.
        const float solid = std::max(width - pixel_, 0.0f) / 2;
        color.alpha *= std::min(width / pixel_, 1.0f);
        band({-solid - pixel_, color.withAlpha(0)}, {-solid, color});
        band({-solid, color}, {solid, color});
        band({solid, color}, {solid + pixel_, color.withAlpha(0)});
    }

    const std::vector<Painter::Corner>& corners() const { return corners_; }

private:
    /// The outline moved outwards by `offset`.
    struct Edge {
        float offset;
        Color color;
    };

    /// How a corner moves when both its sides move outwards by 1.
    Vec2 mitreAt(std::size_t i) const {
        constexpr float spikeLimit = 0.2f;
        const std::size_t count = points_.size();
        const Vec2 before = outwardNormal(points_[(i + count - 1) % count], points_[i]);
        const Vec2 after = outwardNormal(points_[i], points_[(i + 1) % count]);
        // At a right angle (0, -1) and (1, 0) give (1, -1), which moves both sides by 1. The
        // divisor nears 0 as a corner gets sharper; the limit keeps the result below about 3.2.
        return (before + after) / std::max(1 + before.x * after.x + before.y * after.y, +spikeLimit);
    }

    Painter::Corner at(std::size_t i, const Edge& edge) const {
        // Lets callers pass i + 1 for the last corner, which closes the outline.
        i %= points_.size();
        return {points_[i] + mitres_[i] * edge.offset, edge.color};
    }

    void band(const Edge& inner, const Edge& outer) {
        for (std::size_t i = 0; i < points_.size(); ++i) {
            corners_.insert(corners_.end(), {at(i, inner), at(i, outer), at(i + 1, outer), at(i, inner),
                                             at(i + 1, outer), at(i + 1, inner)});
        }
    }

    std::vector<Vec2> points_;
    float pixel_;
    std::vector<Vec2> mitres_;
    std::vector<Painter::Corner> corners_;
};

std::vector<Vec2> cornersOf(const Rect& rect) {
    return {
        {rect.left, rect.top}, {rect.right, rect.top}, {rect.right, rect.bottom}, {rect.left, rect.bottom}};
}

} // namespace

void Shape::setStroke(Color color, float width) {
    change(stroke_, color);
    change(strokeWidth_, width);
}

void Shape::draw(Painter& painter) const {
    if (!painter.isInSight(localBounds().grown(strokeWidth_)))
        return;
    // Includes the object's own scale, so that the smoothing stays one pixel wide when the object
    // is enlarged.
    const float pixelsPerUnit = painter.pixelsPerUnit() * painter.state.transform.xAxis.length();
    Tessellator tessellator(outline(pixelsPerUnit), 1 / pixelsPerUnit);
    if (fill_.alpha > 0)
        tessellator.fill(fill_);
    if (hasStroke())
        tessellator.stroke(stroke_, strokeWidth_);
    painter.triangles(tessellator.corners());
}

// An upright rectangle needs no smoothing, which would leave a seam where it meets the screen's edge.
void Rectangle::draw(Painter& painter) const {
    if (painter.state.transform.xAxis.y == 0 && !hasStroke())
        painter.quad(nullptr, localBounds(), Painter::wholePicture, fill());
    else
        Shape::draw(painter);
}

std::vector<Vec2> Rectangle::outline(float /*pixelsPerUnit*/) const {
    return cornersOf(localBounds());
}

std::vector<Vec2> RoundedRectangle::outline(float pixelsPerUnit) const {
    // Arcs on the same side must not overlap: a radius of 30 on a shape 100 wide and 40 high
    // becomes 20.
    const float radius = std::min({cornerRadius_, width() / 2, height() / 2});
    // Keeps the chords within about a tenth of a pixel of the arc.
    const int chords = 2 + static_cast<int>(1.8f * std::sqrt(radius * pixelsPerUnit));
    std::vector<Vec2> points;
    // Points left, where the arc of the top left corner begins. The centres must come in the order
    // of cornersOf(), as each goes on 90 degrees further.
    float arcStart = 180;
    for (const Vec2 center : cornersOf(localBounds().grown(-radius))) {
        for (int i = 0; i <= chords; ++i) {
            const float angle = arcStart + 90 * static_cast<float>(i) / static_cast<float>(chords);
            points.push_back(center + Vec2{radius, 0}.rotated(angle));
        }
        arcStart += 90;
    }
    return points;
}

Polygon::Polygon(Stage& stage, std::vector<Vec2> corners, Color fill)
    : Shape(stage, {}, fill), corners_(std::move(corners)) {
    // There must be at least one corner, and the box needs some width and height, since the anchor
    // is divided by both.
    Rect box = Rect::around(corners_.front(), {});
    float doubleArea = 0;
    for (std::size_t i = 0; i < corners_.size(); ++i) {
        box = box.united(Rect::around(corners_[i], {}));
        doubleArea += cross(corners_[i], corners_[(i + 1) % corners_.size()]);
    }
    // A negative sum means anticlockwise corners, whose normals would point inwards.
    if (doubleArea < 0)
        std::reverse(corners_.begin(), corners_.end());
    for (Vec2& corner : corners_)
        corner = corner - box.topLeft();
    setSize(box.size());
    // Puts the anchor where the caller's origin lies in the box: corners from x = -10 to 30 give
    // 10 / 40 = 0.25.
    setAnchor({-box.left / box.width(), -box.top / box.height()});
}

std::vector<Vec2> Polygon::outline(float /*pixelsPerUnit*/) const {
    std::vector<Vec2> points = corners_;
    for (Vec2& point : points)
        point = point + localBounds().topLeft();
    return points;
}

} // namespace quarvel
