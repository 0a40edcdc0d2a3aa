// An endless shrinking and growing that draws the eye to an object.
#pragma once

#include "engine/display_object.h"

namespace quarvel {

struct PulseOptions {
    /// Of each way.
    Duration time = 250ms;
    float smallest = 0.8f;
    float largest = 1;
};

/// It may be dropped or kept, like an Animation.
class Pulse {
public:
    static Pulse scale(DisplayObject& object, const PulseOptions& options = {}) {
        Pulse pulse;
        pulse.object_ = object;
        pulse.beat_ = object.animate()
                          .to({.scale = options.smallest}, options.time, ease::inOutBack)
                          .to({.scale = options.largest}, options.time, ease::inOutBack)
                          .repeat();
        return pulse;
    }

    /// Leaves the object at its own size.
    void cancel() {
        beat_.cancel();
        if (object_)
            object_->setScale(1);
    }

private:
    Ref<DisplayObject> object_;
    Animation beat_;
};

} // namespace quarvel
