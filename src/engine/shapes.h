// Filled and stroked shapes with smooth edges.
#pragma once

#include "engine/display_object.h"

#include <vector>

namespace quarvel {

/// A shape is touched anywhere in its bounding rectangle.
class Shape : public DisplayObject {
public:
    Color fill() const { return fill_; }
    void setFill(Color fill) { change(fill_, fill); }
    /// The stroke is centred on the outline.
    void setStroke(Color color, float width);

protected:
    Shape(Stage& stage, Size size, Color fill) : DisplayObject(stage, size), fill_(fill) {}

    void draw(Painter& painter) const override;
    bool hasStroke() const { return strokeWidth_ > 0; }

    /// The corners in the shape's own coordinates, clockwise. Curves get more of them the more pixels a
    /// unit covers.
    virtual std::vector<Vec2> outline(float pixelsPerUnit) const = 0;

private:
    Color fill_;
    Color stroke_;
    float strokeWidth_ = 0;
};

class Rectangle : public Shape {
public:
    Rectangle(Stage& stage, Size size, Color fill = colors::white) : Shape(stage, size, fill) {}

protected:
    void draw(Painter& painter) const override;
    std::vector<Vec2> outline(float pixelsPerUnit) const override;
};

class RoundedRectangle : public Shape {
public:
    RoundedRectangle(Stage& stage, Size size, float cornerRadius, Color fill = colors::white)
        : Shape(stage, size, fill), cornerRadius_(cornerRadius) {}

protected:
    std::vector<Vec2> outline(float pixelsPerUnit) const override;

private:
    float cornerRadius_;
};

class Circle : public RoundedRectangle {
public:
    Circle(Stage& stage, float radius, Color fill = colors::white)
        : RoundedRectangle(stage, Size::square(2 * radius), radius, fill) {}
};

/// Every corner must be in plain view of the corners' mean, as in any convex shape or an arrowhead.
class Polygon : public Shape {
public:
    /// The corners are relative to the polygon's position.
    Polygon(Stage& stage, std::vector<Vec2> corners, Color fill = colors::white);

protected:
    std::vector<Vec2> outline(float pixelsPerUnit) const override;

private:
    /// Relative to the top left of the bounding rectangle.
    std::vector<Vec2> corners_;
};

} // namespace quarvel
