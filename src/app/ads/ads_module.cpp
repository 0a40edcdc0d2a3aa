/*
 * Turns the ad service's events into calls on the game: spinner, play clock and the callers'
 * continuations. The order is fixed: initAds() starts the service, its init event starts the
 * consent step, and only when that is settled does loadRewardedVideo() ask for a video, which is
 * shown once its loaded event arrives. Displaying it pauses the play clock, and the reward or the
 * closing resumes it. On builds for neither store the provider is none from the start, and the
 * service is never called.
 */
#include "app/ads/ads_module.h"

#include "app/application.h"
#include "app/scene_roles.h"
#include "platform/calendar.h"

namespace quarvel {
namespace {

/// How long the ad service gets to refresh the consent information, and the player to answer the form.
constexpr Duration consentDelay = 3500ms;

bool isFullScreenAd(AdType type) {
    return type == AdType::rewardedVideo || type == AdType::interstitial || type == AdType::appOpen;
}

} // namespace

AdsModule::AdsModule(Application& app)
    : app_(app), service_(app.platform.store.ads), scope_(app.stage.timeline()) {
    if (!app.build.isAppleOrGoogle())
        provider_ = Provider::none;
}

void AdsModule::initAds() {
    if (!isInert())
        service_.init(scope_.guard([this](AdEvent event) { onEvent(event); }));
}

void AdsModule::hideBanner() {
    if (!isInert())
        service_.hideBanner();
}

void AdsModule::loadInterstitial() {
    if (!isInert())
        afterInterstitial();
}

void AdsModule::loadRewardedVideo() {
    // This also covers the inert builds: their service is never started, so the consent step is
    // never settled.
    if (!isConsentForm_)
        return;
    const ServiceSettings& settings = app_.options.settings;
    isVideoUnderWay_ = true;
    app_.manageLoadingSpinner(true);
    service_.loadRewardedVideo(app_.build.platform == TargetPlatform::ios ? settings.iosRewardedUnitId
                                                                          : settings.androidRewardedUnitId);
}

void AdsModule::onEvent(AdEvent event) {
    // Cleared before the switch, so that the continuations called below already find no video
    // under way.
    if (event.type == AdType::rewardedVideo &&
        (event.phase == AdPhase::closed || event.phase == AdPhase::failed))
        isVideoUnderWay_ = false;
    switch (event.phase) {
    case AdPhase::init:
        provider_ = Provider::admob;
        service_.refreshConsent();
        // The status is read once, after this fixed delay. Where a form has to be shown, a second
        // delay follows, so consent takes at least 7 seconds to settle.
        scope_.after(consentDelay, [this] { checkConsent(); });
        break;
    case AdPhase::loaded: onLoaded(event.type); break;
    case AdPhase::displayed: onDisplayed(event.type); break;
    case AdPhase::failed: onFailed(event.type); break;
    case AdPhase::reward:
        getReward();
        manageTime(ClockState::resume);
        break;
    case AdPhase::closed:
        if (isFullScreenAd(event.type)) {
            // Runs for every full-screen ad, so a rewarded video that closes calls this
            // continuation too, apart from getReward.
            afterInterstitial();
            manageTime(ClockState::resume);
        }
        break;
    case AdPhase::refreshed:
    case AdPhase::clicked:
    case AdPhase::hidden: break;
    }
}

void AdsModule::checkConsent() {
    const ConsentStatus status = service_.consentStatus();
    if (status.isFormAvailable && status.isRequired)
        service_.loadConsentForm();
    else
        isConsentForm_ = true;
}

void AdsModule::onLoaded(AdType type) {
    if (type == AdType::ump) {
        service_.showConsentForm();
        // The step counts as settled when the delay is over, whether or not the player has
        // answered the form.
        scope_.after(consentDelay, [this] { isConsentForm_ = true; });
    } else if (type == AdType::rewardedVideo && isConsentForm_) {
        service_.showRewardedVideo();
    }
}

void AdsModule::onDisplayed(AdType type) {
    if (type == AdType::banner)
        return;
    timeAdDisplayed_ = app_.platform.calendar.now();
    if (isFullScreenAd(type)) {
        app_.myModule.playClock.playTime = {};
        manageTime(ClockState::pause);
    }
    app_.manageLoadingSpinner(false);
}

void AdsModule::onFailed(AdType type) {
    if (isFullScreenAd(type))
        app_.manageLoadingSpinner(false);
    if (type == AdType::rewardedVideo)
        errorAlCargarVideo();
}

void AdsModule::manageTime(ClockState state) {
    // Outside a play scene there is no clock to stop or resume.
    if (PlayScene* game = app_.currentPlayScene())
        game->manageTime(state);
}

} // namespace quarvel
