/*
 * Forgets the awaited action only if `starter` is its object.
 */
#include "engine/scene.h"

namespace quarvel {

void Scene::endAwaitedAction(const DisplayObject& starter) {
    if (awaited_.get() == &starter)
        awaited_ = {};
}

} // namespace quarvel
