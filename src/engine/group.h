// Display objects that hold others: plain groups, clipping containers and offscreen snapshots.
#pragma once

#include "engine/display_object.h"

#include <concepts>
#include <memory>
#include <utility>
#include <vector>

namespace quarvel {

/// Children are placed relative to the group's position and drawn in order, the last in front. A group
/// has no size of its own unless it is given one, as a widget does to be laid out and touched as a whole.
class Group : public DisplayObject {
public:
    using DisplayObject::DisplayObject;
    ~Group() override;

    /// Makes a `T(arguments...)` in front of the other children; a constructor that starts with a Stage&
    /// is handed this group's. Braced arguments need their type: `add<Image>("a.png", Size{40, 40})`.
    template <std::derived_from<DisplayObject> T, typename... Arguments>
    T& add(Arguments&&... arguments) {
        std::unique_ptr<T> child;
        if constexpr (std::constructible_from<T, Stage&, Arguments...>)
            child = std::make_unique<T>(stage(), std::forward<Arguments>(arguments)...);
        else
            child = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T& added = *child;
        insert(std::move(child), children_.size());
        return added;
    }

    /// Moves an object here from its group, keeping its coordinates: in front, or to a place from 0.
    void adopt(DisplayObject& object) { adopt(object, children_.size()); }
    void adopt(DisplayObject& object, std::size_t place);

    /// Removes every child.
    void clear();

    const std::vector<std::unique_ptr<DisplayObject>>& children() const { return children_; }

    virtual bool clipsChildren() const { return false; }

    /// Asked before a touch that began on one of the group's descendants is delivered. True takes the
    /// touch over: the descendant has `lost` it, and this group's handler gets it from now on.
    virtual bool interceptsTouch(const Touch& /*touch*/) { return false; }

    /// The mouse wheel asks for `distance` further down. False leaves it to the groups around this one.
    virtual bool scrollByWheel(float /*distance*/) { return false; }

protected:
    void draw(Painter& painter) const override;
    bool hitTest(Vec2 local, std::vector<DisplayObject*>& handlers) override;
    void endLife() override;

private:
    friend class DisplayObject;

    void insert(std::unique_ptr<DisplayObject> child, std::size_t place);
    std::unique_ptr<DisplayObject> release(DisplayObject& child);

    std::vector<std::unique_ptr<DisplayObject>> children_;
};

/// Shows, and lets be touched, only what lies inside its own rectangle, which must stay upright.
class Container : public Group {
public:
    Container(Stage& stage, Size size) : Group(stage, size) {}

    bool clipsChildren() const override { return true; }

protected:
    void draw(Painter& painter) const override;
    bool hitTest(Vec2 local, std::vector<DisplayObject*>& handlers) override;
};

/// A container whose children are first drawn on a canvas of their own, so that a child in
/// BlendMode::cutOut makes a hole in its siblings only.
class Snapshot : public Container {
public:
    using Container::Container;

protected:
    void draw(Painter& painter) const override;
};

} // namespace quarvel
