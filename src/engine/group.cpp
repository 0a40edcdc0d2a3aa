/*
 * Keeps children in drawing order and moves them between groups by passing their ownership through
 * release() and insert(). Drawing walks the list forwards and touch tests walk it backwards, so
 * the frontmost child is asked first. Containers narrow the painter's clip before that, and
 * snapshots wrap a container's drawing in a layer.
 */
#include "engine/group.h"

#include "engine/painter.h"
#include "engine/stage.h"

#include <algorithm>

namespace quarvel {

// Later children may refer to earlier ones, as later members of a class may.
Group::~Group() {
    while (!children_.empty()) {
        // Taken off the list before it is destroyed, so that its destructor never finds it among
        // the children.
        const auto last = std::move(children_.back());
        children_.pop_back();
        last->parent_ = nullptr;
    }
}

void Group::adopt(DisplayObject& object, std::size_t place) {
    if (!object.isRemoved() && object.parent_)
        insert(object.parent_->release(object), place);
}

void Group::clear() {
    while (!children_.empty()) {
        DisplayObject& last = *children_.back();
        last.endLife();
        stage().dispose(release(last));
    }
}

void Group::draw(Painter& painter) const {
    for (const auto& child : children_)
        child->paint(painter);
}

bool Group::hitTest(Vec2 local, std::vector<DisplayObject*>& handlers) {
    bool isHit = DisplayObject::hitTest(local, handlers);
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        if ((*child)->collectHandlers(local, handlers))
            isHit = true;
    }
    return isHit;
}

void Group::endLife() {
    DisplayObject::endLife();
    for (const auto& child : children_)
        child->endLife();
}

void Group::insert(std::unique_ptr<DisplayObject> child, std::size_t place) {
    // The group's own endLife() has already run, so a late child must be ended here.
    if (isRemoved())
        child->endLife();
    child->parent_ = this;
    // Moving a child to the front of its own group of 3 passes 3, but release() has left 2, so the
    // place is capped at 2.
    const auto offset = static_cast<std::ptrdiff_t>(std::min(place, children_.size()));
    children_.insert(children_.begin() + offset, std::move(child));
    invalidate();
}

std::unique_ptr<DisplayObject> Group::release(DisplayObject& child) {
    const auto found = std::find_if(children_.rbegin(), children_.rend(),
                                    [&](const auto& candidate) { return candidate.get() == &child; });
    auto released = std::move(*found);
    // A reverse iterator's base() is one element further on, hence the next() to erase the one
    // found.
    children_.erase(std::next(found).base());
    child.parent_ = nullptr;
    invalidate();
    return released;
}

void Container::draw(Painter& painter) const {
    Painter::State& state = painter.state;
    state.clip = state.clip.intersection(state.transform.apply(localBounds()));
    if (!state.clip.isEmpty())
        Group::draw(painter);
}

bool Container::hitTest(Vec2 local, std::vector<DisplayObject*>& handlers) {
    return localBounds().contains(local) && Group::hitTest(local, handlers);
}

void Snapshot::draw(Painter& painter) const {
    // The children are drawn at full alpha and the group's own is put back for endLayer(), so
    // overlapping children fade as one picture.
    const float alpha = std::exchange(painter.state.alpha, 1.0f);
    painter.beginLayer();
    Container::draw(painter);
    painter.state.alpha = alpha;
    painter.endLayer();
}

} // namespace quarvel
