/*
 * Ends the wait for a delayed action and finds the gate above an object.
 */
#include "engine/action_gate.h"

#include "engine/group.h"

namespace quarvel {

void ActionGate::endAwaitedAction(const DisplayObject& starter) {
    // Another button's late call must not end the present wait.
    if (awaited_.get() == &starter)
        awaited_ = {};
}

ActionGate* ActionGate::of(const DisplayObject& object) {
    for (Group* group = object.parent(); group; group = group->parent()) {
        if (auto* gate = dynamic_cast<ActionGate*>(group))
            return gate;
    }
    return nullptr;
}

} // namespace quarvel
