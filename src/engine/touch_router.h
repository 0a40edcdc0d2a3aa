// Decides which display object a touch or the mouse wheel goes to.
#pragma once

#include "engine/group.h"

#include <vector>

namespace quarvel {

/// Follows one finger at a time.
class TouchRouter {
public:
    explicit TouchRouter(Group& tree) : tree_(tree) {}

    void touch(TouchPhase phase, Vec2 position, Duration time);
    void wheel(Vec2 position, float distance);
    /// Takes the touch from its holder; the finger does nothing more until it is put down anew.
    void interrupt(Duration time);

    /// The objects that a touch there would be offered to, frontmost first.
    std::vector<Ref<DisplayObject>> handlersAt(Vec2 position) const;

private:
    void begin(const Touch& touch);
    void follow(const Touch& touch);
    /// Takes the touch from its holder, who is told so.
    void dropFocus(Touch touch);

    static Group* interceptorOf(const DisplayObject& object, const Touch& touch);
    static bool deliver(DisplayObject& object, const Touch& touch);

    Group& tree_;
    Ref<DisplayObject> focus_;
    Vec2 start_;
};

} // namespace quarvel
