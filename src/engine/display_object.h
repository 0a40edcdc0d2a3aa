// Anything on the stage: its place, its look, its touches and its life.
#pragma once

#include "engine/color.h"
#include "engine/draw_list.h"
#include "engine/geometry.h"
#include "engine/input.h"
#include "engine/scope.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace quarvel {

class Group;
class Painter;
class Stage;

/// The point of an object that lies at its position, as fractions of its size.
namespace anchor {
inline constexpr Vec2 topLeft{0, 0};
inline constexpr Vec2 top{0.5f, 0};
inline constexpr Vec2 topRight{1, 0};
inline constexpr Vec2 left{0, 0.5f};
inline constexpr Vec2 center{0.5f, 0.5f};
inline constexpr Vec2 right{1, 0.5f};
inline constexpr Vec2 bottomLeft{0, 1};
inline constexpr Vec2 bottom{0.5f, 1};
inline constexpr Vec2 bottomRight{1, 1};
} // namespace anchor

/// Made by Group::add() and owned by its group. Alpha, effects, blend mode and mask pass down to children.
class DisplayObject : public Owner {
public:
    explicit DisplayObject(Stage& stage, Size size = {});
    virtual ~DisplayObject();

    Stage& stage() const { return stage_; }
    Group* parent() const { return parent_; }

    // Place, in the parent's coordinates. Scale and rotation are about the position.

    float x() const { return position_.x; }
    float y() const { return position_.y; }
    Vec2 position() const { return position_; }
    void setX(float x) { change(position_.x, x); }
    void setY(float y) { change(position_.y, y); }
    void setPosition(Vec2 position) { change(position_, position); }

    float width() const { return size_.width; }
    float height() const { return size_.height; }
    Size size() const { return size_; }
    void setWidth(float width) { change(size_.width, width); }
    void setHeight(float height) { change(size_.height, height); }
    void setSize(Size size) { change(size_, size); }

    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { change(anchor_, anchor); }
    /// Puts the point `anchor` of the object at `position`.
    void place(Vec2 anchor, Vec2 position);

    float scale() const { return scale_; }
    void setScale(float scale) { change(scale_, scale); }
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { change(rotation_, degrees); }

    /// The object's rectangle in its own coordinates.
    Rect localBounds() const;
    /// The upright rectangle around it, scaled and rotated, in the parent's coordinates.
    Rect bounds() const { return transform().apply(localBounds()); }
    Rect stageBounds() const { return stageTransform().apply(localBounds()); }

    /// From the object's coordinates to the parent's.
    Transform transform() const { return Transform::from(position_, rotation_, {scale_, scale_}); }
    Transform stageTransform() const;
    Vec2 toStage(Vec2 local = {}) const { return stageTransform().apply(local); }
    Vec2 toLocal(Vec2 onStage) const { return stageTransform().inverse().apply(onStage); }

    // Look.

    float alpha() const { return alpha_; }
    void setAlpha(float alpha) { change(alpha_, std::clamp(alpha, 0.0f, 1.0f)); }
    bool isVisible() const { return isVisible_; }
    void setVisible(bool isVisible);

    /// Multiplies the colours by two to this power.
    float exposure() const { return exposure_; }
    void setExposure(float stops) { change(exposure_, stops); }
    /// Is added to the colours.
    float brightness() const { return brightness_; }
    void setBrightness(float intensity) { change(brightness_, intensity); }
    bool isGrayscale() const { return isGrayscale_; }
    void setGrayscale(bool isGrayscale) { change(isGrayscale_, isGrayscale); }
    void setBlendMode(BlendMode blend) { change(blend_, blend); }
    /// Shows the object only where the picture, drawn at `size` around the position, is white and opaque.
    void setMask(std::string_view file, Size size);

    /// Whether the object and all its groups are visible, whatever their alpha.
    bool isVisibleOnStage() const;
    /// Its alpha times that of all its groups; 0 when it is not visible on the stage.
    float totalAlpha() const;
    /// Whether a container that it lies in cuts this point of the stage away.
    bool isClippedAt(Vec2 onStage) const;

    // Touches. An object that is hidden, clipped away or at a total alpha of 0 takes none, unless its kind
    // says otherwise (takesTouches). A group is touched where it or one of its children is, and is asked
    // after them.

    /// Replaces the object's handler.
    void onTouch(TouchHandler handler);
    /// Takes touches, and calls back for one that ends about where it began.
    void onTap(Callback callback);
    /// Keeps touches from whatever lies behind.
    void swallowTouches();

    // Life.

    using Owner::animate;
    Animation animate() { return animate(*this); }
    /// Cancels every chain made for this object by animate(), whoever owns it. Timers go on.
    void stopAnimations() { motion_.renew(); }
    Lifetime motionLifetime() const { return motion_.watch(); }

    void toFront();
    void toBack();

    /// Takes the object off the stage and ends its deferred work, and that of its children, at once. The
    /// memory goes only after the present event, so this is safe from the object's own callbacks.
    void remove();
    bool isRemoved() const { return life().hasEnded(); }

    /// Draws the object, given a painter in its parent's coordinates.
    void paint(Painter& painter) const;

protected:
    /// Draws in the object's own coordinates.
    virtual void draw(Painter& painter) const = 0;

    /// Appends the objects with a handler at a point, given in this object's own coordinates, frontmost
    /// first and without this one. Returns whether this object is touched.
    virtual bool hitTest(Vec2 local, std::vector<DisplayObject*>& handlers);
    /// Whether touches are offered to the object, and to its children, at all. Only while it can be seen:
    /// visible, and at an alpha above 0.
    virtual bool takesTouches() const { return isVisible_ && alpha_ > 0; }
    virtual void endLife();

    /// Asks for a new frame, if the object is visible.
    void invalidate() const;

    template <typename T>
    void change(T& field, const T& value) {
        if (field == value)
            return;
        field = value;
        invalidate();
    }

private:
    friend class Group;
    friend class TouchRouter;

    struct Mask {
        PicturePtr picture;
        Size size;
    };

    bool collectHandlers(Vec2 inParent, std::vector<DisplayObject*>& handlers);

    Stage& stage_;
    Group* parent_ = nullptr;
    Vec2 position_;
    Size size_;
    Vec2 anchor_ = anchor::center;
    float scale_ = 1;
    float rotation_ = 0;
    float alpha_ = 1;
    float exposure_ = 0;
    float brightness_ = 0;
    BlendMode blend_ = BlendMode::normal;
    bool isGrayscale_ = false;
    bool isVisible_ = true;
    std::unique_ptr<Mask> mask_;
    /// Shared, so that a handler may replace itself while it runs.
    std::shared_ptr<TouchHandler> touchHandler_;
    Life motion_;
};

/// A pointer to a display object that turns null when the object is removed.
template <typename T>
class Ref {
public:
    Ref() = default;
    // NOLINTNEXTLINE(google-explicit-constructor): it is given an object as a reference would be.
    Ref(T& object) : object_(&object), lifetime_(object.lifetime()) {}

    T* get() const { return lifetime_.expired() ? nullptr : object_; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

    /// Removes the object, if it is still there.
    void remove() const {
        if (T* object = get())
            object->remove();
    }

private:
    T* object_ = nullptr;
    Lifetime lifetime_;
};

} // namespace quarvel
