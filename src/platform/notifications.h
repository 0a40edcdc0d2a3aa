// Push registration and notifications that the game schedules for itself.
#pragma once

#include <chrono>
#include <string>

namespace quarvel {

struct LocalNotification {
    std::string title;
    std::string body;
    std::chrono::seconds delay{};
    /// One entry of custom data.
    std::string customKey;
    std::string customValue;
};

/// A notification as it reaches the game.
struct NotificationEvent {
    enum class State {
        inactive, ///< The player opened the game through it.
        active,   ///< It arrived while the game was in front.
    };

    State applicationState = State::inactive;
};

class Notifications {
public:
    virtual ~Notifications() = default;

    /// Also starts the service, which schedule() needs.
    virtual void registerForPush() = 0;
    virtual void schedule(const LocalNotification& notification) = 0;
};

} // namespace quarvel
