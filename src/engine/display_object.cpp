/*
 * Places, paints and touch-tests one object in the stage's tree. Painting goes from parent to
 * child: each object folds its transform and effects into the painter's state, then draws. Touch
 * points go down the same way through inverse transforms, and handlers are gathered on the way
 * back up. Changes ask for a frame through invalidate(), which counts only while the object can be
 * seen.
 */
#include "engine/display_object.h"

#include "engine/group.h"
#include "engine/painter.h"
#include "engine/stage.h"

namespace quarvel {

DisplayObject::DisplayObject(Stage& stage, Size size) : Owner(stage.timeline()), stage_(stage), size_(size) {}

DisplayObject::~DisplayObject() = default;

void DisplayObject::place(Vec2 anchor, Vec2 position) {
    setAnchor(anchor);
    setPosition(position);
}

Rect DisplayObject::localBounds() const {
    return Rect::fromCorner({-anchor_.x * size_.width, -anchor_.y * size_.height}, size_);
}

Transform DisplayObject::stageTransform() const {
    return parent_ ? parent_->stageTransform() * transform() : transform();
}

void DisplayObject::setVisible(bool isVisible) {
    // Hiding has to ask for the frame before the flag changes, since invalidate() ignores an
    // object that is already hidden. Showing is covered by change().
    if (isVisible_ && !isVisible)
        invalidate();
    change(isVisible_, isVisible);
}

void DisplayObject::setMask(std::string_view file, Size size) {
    mask_ = std::make_unique<Mask>(Mask{stage_.picture(file), size});
    invalidate();
}

bool DisplayObject::isVisibleOnStage() const {
    const DisplayObject* object = this;
    // Stops at the first hidden object or at the top. A subtree outside the stage ends at some
    // other top, so it counts as not visible.
    while (object->isVisible_ && object->parent_)
        object = object->parent_;
    return object->isVisible_ && object == &stage_.tree();
}

float DisplayObject::totalAlpha() const {
    float total = isVisibleOnStage() ? 1 : 0;
    for (const DisplayObject* object = this; object; object = object->parent_)
        total *= object->alpha_;
    return total;
}

bool DisplayObject::isClippedAt(Vec2 onStage) const {
    for (const Group* group = parent_; group; group = group->parent()) {
        if (group->clipsChildren() && !group->stageBounds().contains(onStage))
            return true;
    }
    return false;
}

void DisplayObject::onTouch(TouchHandler handler) {
    // An empty handler is stored as null, so that collectHandlers() passes the object over.
    touchHandler_ = handler ? std::make_shared<TouchHandler>(std::move(handler)) : nullptr;
}

void DisplayObject::onTap(Callback callback) {
    onTouch([callback = std::move(callback)](const Touch& touch) {
        constexpr float tapSlop = 10;
        // A travel of (6, 8) has length 10 and is still a tap; (8, 8), about 11.3, is not.
        if (touch.phase == TouchPhase::ended && touch.travel().length() <= tapSlop)
            callback();
        return true;
    });
}

void DisplayObject::swallowTouches() {
    onTouch([](const Touch&) { return true; });
}

void DisplayObject::toFront() {
    if (parent_)
        parent_->adopt(*this);
}

void DisplayObject::toBack() {
    if (parent_)
        parent_->adopt(*this, 0);
}

void DisplayObject::remove() {
    if (isRemoved() || !parent_)
        return;
    // Ending the life first makes isRemoved() true, so a repeated remove() or a later adopt() does
    // nothing.
    endLife();
    stage_.dispose(parent_->release(*this));
}

void DisplayObject::paint(Painter& painter) const {
    if (!isVisible_ || alpha_ <= 0)
        return;
    const Painter::Saved saved(painter);
    Painter::State& state = painter.state;
    state.transform = state.transform * transform();
    state.alpha *= alpha_;
    state.exposure += exposure_;
    state.brightness += brightness_;
    state.isGrayscale = state.isGrayscale || isGrayscale_;
    if (blend_ != BlendMode::normal)
        state.blend = blend_;
    if (mask_) {
        const Vec2 extent{mask_->size.width, mask_->size.height};
        state.mask = mask_->picture.get();
        // The inner transform maps the unit square onto the mask's rectangle: at 40 by 20, (0, 0)
        // goes to (-20, -10) and (1, 1) to (20, 10). Its inverse therefore gives mask coordinates
        // from 0 to 1.
        state.stageToMask = (state.transform * Transform::from(extent / -2, 0, extent)).inverse();
    }
    draw(painter);
}

bool DisplayObject::hitTest(Vec2 local, std::vector<DisplayObject*>& /*handlers*/) {
    const Rect area = localBounds();
    // contains() includes the edges, so without isEmpty() an object of size 0 would be hit exactly
    // at its position.
    return !area.isEmpty() && area.contains(local);
}

bool DisplayObject::collectHandlers(Vec2 inParent, std::vector<DisplayObject*>& handlers) {
    if (!takesTouches() || !hitTest(transform().inverse().apply(inParent), handlers))
        return false;
    // hitTest() has already added the children's handlers, so this object comes after them.
    if (touchHandler_)
        handlers.push_back(this);
    return true;
}

void DisplayObject::endLife() {
    life().end();
    motion_.end();
}

void DisplayObject::invalidate() const {
    // Asking needsFrame() first spares the walk up the tree when a frame is already due.
    if (!stage_.needsFrame() && isVisibleOnStage())
        stage_.invalidate();
}

} // namespace quarvel
