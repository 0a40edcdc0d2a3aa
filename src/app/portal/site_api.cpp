/*
 * Sends portal calls to the platform's adapter or to a stub, and drops ads and play signals unless
 * hasAds() holds. Ad events come back through callbacks guarded by scope_; they switch the spinner
 * and, for a rewarded video, settle the outcome with the ads module.
 */
#include "app/portal/site_api.h"

#include "app/application.h"
#include "app/portal/stub_portal.h"

namespace quarvel {

SiteApi::SiteApi(Application& app) : app_(app), scope_(app.stage.timeline()) {
    // A null platform portal also leads to the stub, which is why portal() can dereference without
    // a check.
    if (!app.build.isWeb() || !app.platform.portal)
        stub_ = std::make_unique<StubPortal>(app.platform.system);
}

Portal& SiteApi::portal() const {
    return stub_ ? *stub_ : *app_.platform.portal;
}

void SiteApi::loadInterstitial(bool resumesPlay) {
    if (!hasAds())
        return;
    const auto onEvent = [this](PortalAdEvent event) {
        app_.manageLoadingSpinner(event == PortalAdEvent::busy);
    };
    portal().loadInterstitial(scope_.guard(onEvent), resumesPlay);
}

void SiteApi::loadRewardedVideo() {
    if (!hasAds())
        return;
    portal().loadRewardedVideo(scope_.guard([this](PortalAdEvent event) {
        // Updated before the outcome is passed on, so getReward() and errorAlCargarVideo() run
        // with the video already counted as over.
        isVideoUnderWay_ = event == PortalAdEvent::busy;
        app_.manageLoadingSpinner(event == PortalAdEvent::busy);
        if (event == PortalAdEvent::finished)
            app_.adsModule.getReward();
        else if (event == PortalAdEvent::error)
            app_.adsModule.errorAlCargarVideo();
    }));
}

void SiteApi::gameplayStart() {
    if (hasAds())
        portal().gameplayStart();
}

void SiteApi::gameplayStop() {
    if (hasAds())
        portal().gameplayStop();
}

bool SiteApi::hasAds() const {
    return app_.build.isPortal("poki");
}

} // namespace quarvel
