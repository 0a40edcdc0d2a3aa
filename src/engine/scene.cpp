#include "engine/scene.h"

#include "engine/stage.h"

#include <algorithm>

namespace quarvel {

// Steps due at the same time run in the order in which they were started, so waiting until the same
// moment as the action before is enough.
Duration Scene::queueAction(Duration delay) {
    const Duration now = stage().timeline().now();
    lastActionDue_ = std::max(now + delay, lastActionDue_);
    return lastActionDue_ - now;
}

} // namespace quarvel
