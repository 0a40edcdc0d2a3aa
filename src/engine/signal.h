// An event with any number of listeners, each of which ends with its owner.
#pragma once

#include "engine/scope.h"

#include <functional>
#include <memory>
#include <vector>

namespace quarvel {

template <typename... Arguments>
class Signal {
public:
    void listen(const Owner& owner, std::function<void(Arguments...)> callback) {
        std::erase_if(listeners_, [](const auto& listener) { return listener->owner.expired(); });
        listeners_.push_back(std::make_shared<Listener>(Listener{owner.lifetime(), std::move(callback)}));
    }

    /// Calls the listeners in the order they came. One added meanwhile waits for the next event.
    void emit(Arguments... arguments) const {
        const auto present = listeners_;
        for (const auto& listener : present) {
            if (!listener->owner.expired())
                listener->callback(arguments...);
        }
    }

private:
    struct Listener {
        Lifetime owner;
        std::function<void(Arguments...)> callback;
    };

    std::vector<std::shared_ptr<Listener>> listeners_;
};

} // namespace quarvel
