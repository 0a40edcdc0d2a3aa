// The usage statistics of store builds, and the player's consent to be tracked.
#pragma once

#include <functional>

namespace quarvel {

class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void startFacebook(std::function<void()> onInitialized) = 0;
    virtual void publishInstall() = 0;
    virtual void startGoogleAnalytics() = 0;
};

enum class TrackingStatus { notDetermined, denied, authorized };

/// App Tracking Transparency on iOS.
class Tracking {
public:
    virtual ~Tracking() = default;

    virtual TrackingStatus status() const = 0;
    virtual void requestAuthorization() = 0;
};

} // namespace quarvel
