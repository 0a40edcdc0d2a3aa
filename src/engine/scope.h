// Owners of deferred work: whatever an owner has started ends when the owner does.
#pragma once

#include "engine/animation.h"

#include <memory>
#include <string_view>
#include <utility>

namespace quarvel {

/// What display objects and scopes have in common. A callback may capture its owner, and anything that
/// lives at least as long, by reference.
class Owner {
public:
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    /// An empty chain to add waits and calls to.
    Animation sequence();
    Animation after(Duration delay, Callback callback);
    /// Calls first after one `period`, then again and again until cancelled.
    Animation every(Duration period, Callback callback);
    /// A chain that moves `target`, and ends with either of the two.
    Animation animate(DisplayObject& target);

    /// Cancels this owner's chains of that tag.
    void cancel(std::string_view tag);

    /// Wraps a callback that is handed to someone else, so that it does nothing once this owner has ended.
    template <typename Function>
    auto guard(Function function) const {
        return [owner = lifetime(), function = std::move(function)](auto&&... arguments) mutable {
            if (!owner.expired())
                function(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    Lifetime lifetime() const { return life_.watch(); }

protected:
    /// The source of a Lifetime. Most display objects are never watched, so it allocates only on demand.
    class Life {
    public:
        Lifetime watch() const;
        /// Expires the lifetimes given out so far.
        void renew() { token_.reset(); }
        /// Expires those and all later ones.
        void end();
        bool hasEnded() const { return hasEnded_; }

    private:
        mutable std::shared_ptr<const void> token_;
        bool hasEnded_ = false;
    };

    explicit Owner(Timeline& timeline) : timeline_(timeline) {}
    ~Owner() = default;

    Life& life() { return life_; }
    const Life& life() const { return life_; }

private:
    Animation start(Chain chain);

    Timeline& timeline_;
    Life life_;
};

/// The owner for a class that is no display object, or for work that is to be called off as a whole.
class Scope final : public Owner {
public:
    explicit Scope(Timeline& timeline) : Owner(timeline) {}

    /// Ends every chain, listener and guarded callback so far. The scope can be used again.
    void cancelAll() { life().renew(); }
};

} // namespace quarvel
