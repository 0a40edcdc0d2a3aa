// What each platform and store wants done at a launch.
#pragma once

namespace quarvel {

class Owner;
struct Platform;

/// Takes the whole screen and starts a store build's analytics.
void preparePlatform(const Platform& platform, const Owner& owner);

/// On iOS, asks for leave to track unless the player has answered already.
void requestTrackingConsent(const Platform& platform, Owner& owner);

} // namespace quarvel
