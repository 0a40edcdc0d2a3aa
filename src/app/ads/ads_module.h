// The ads facade: the same operations on every build, which show rewarded videos on Apple and Google builds.
#pragma once

#include "app/play_clock.h"
#include "engine/scope.h"
#include "platform/ad_service.h"

#include <chrono>
#include <optional>

namespace quarvel {

class Application;

class AdsModule {
public:
    enum class Provider {
        none, ///< The inert facade, whose operations do nothing.
        admob,
    };

    /// No build shows a banner.
    static constexpr float bannerHeight = 0;

    explicit AdsModule(Application& app);

    /// Starts the ad service, and with it the consent step.
    void initAds();

    void showBanner() {}
    void hideBanner();
    /// Shows nothing, and on store builds runs `afterInterstitial` at once.
    void loadInterstitial();
    /// Scenes use requestRewardedVideo(). Does nothing until the consent step is settled.
    void loadRewardedVideo();

    /// Absent on a store build until its ad service has started.
    std::optional<Provider> provider() const { return provider_; }
    /// Whether the consent step is settled.
    bool isConsentForm() const { return isConsentForm_; }
    /// From the request for a rewarded video until it has closed or failed.
    bool isVideoUnderWay() const { return isVideoUnderWay_; }
    /// When the last full-screen ad appeared, since the epoch.
    std::optional<std::chrono::seconds> timeAdDisplayed() const { return timeAdDisplayed_; }

    // Continuations: a caller sets them before its request, and the facade never clears them.

    Callback getReward = [] {};
    /// "Error on loading the video".
    Callback errorAlCargarVideo = [] {};
    Callback afterInterstitial = [] {};

private:
    bool isInert() const { return provider_ == Provider::none; }
    void onEvent(AdEvent event);
    void checkConsent();
    void onLoaded(AdType type);
    void onDisplayed(AdType type);
    void onFailed(AdType type);
    void manageTime(ClockState state);

    Application& app_;
    AdService& service_;
    Scope scope_;
    std::optional<Provider> provider_;
    bool isConsentForm_ = false;
    bool isVideoUnderWay_ = false;
    std::optional<std::chrono::seconds> timeAdDisplayed_;
};

} // namespace quarvel
