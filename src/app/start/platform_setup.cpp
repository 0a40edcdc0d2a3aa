/*
 * Carries out the launch steps that depend on the build, each behind its own test, so that a build
 * matching none of them passes through unchanged. Preparation works on the screen and starts
 * analytics straight away. The consent request instead queues its calls on a sequence of the owner
 * and leaves them to run later.
 */
#include "app/start/platform_setup.h"

#include "engine/scope.h"
#include "platform/analytics.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "platform/system.h"

namespace quarvel {
namespace {

void startAnalytics(const Platform& platform, const Owner& owner) {
    // The install is published from the callback, so it waits until Facebook has started. The
    // callback holds `platform` by reference, so that object must still exist when it runs.
    platform.store.analytics.startFacebook(owner.guard([&platform] {
        platform.system.print("Facebook initialized");
        platform.store.analytics.publishInstall();
    }));
    platform.store.analytics.startGoogleAnalytics();
}

void hideSystemBars(const Platform& platform) {
    constexpr int firstImmersiveApiLevel = 19;
    Device& device = platform.store.device;
    device.hideStatusBar();
    // Immersive mode came with Android API level 19: a device at 18 gets low profile, one at 19
    // sticky immersive. Phones of other platforms only lose the status bar.
    if (platform.build.platform == TargetPlatform::android)
        device.setSystemBars(device.apiLevel() < firstImmersiveApiLevel ? SystemBars::lowProfile
                                                                        : SystemBars::immersiveSticky);
}

} // namespace

void preparePlatform(const Platform& platform, const Owner& owner) {
    if (platform.build.platform == TargetPlatform::win32)
        platform.system.enterFullScreen();
    if (platform.build.isAppleOrGoogle())
        startAnalytics(platform, owner);
    if (platform.build.isPhone())
        hideSystemBars(platform);
}

// The system drops a request that comes while it shows another prompt, and shows this one only once.
void requestTrackingConsent(const Platform& platform, Owner& owner) {
    constexpr int attempts = 10;
    constexpr Duration pause = 1500ms;
    Tracking& tracking = platform.store.tracking;
    if (platform.build.platform != TargetPlatform::ios || tracking.status() != TrackingStatus::notDetermined)
        return;
    // Each call has its own wait before it, so the requests go out from 1.5 s to about 15 s after
    // the start. The status is not looked at again in between.
    Animation requests = owner.sequence();
    for (int attempt = 0; attempt < attempts; ++attempt)
        requests.wait(pause).call([&tracking] { tracking.requestAuthorization(); });
}

} // namespace quarvel
