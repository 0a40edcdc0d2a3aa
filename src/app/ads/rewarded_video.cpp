/*
 * Turns a tap on a reward button into a video request: `checkVideoSource` settles whether one can
 * start, then the callbacks are set on `adsModule` for both routes before the portal or the ad
 * service loads.
 */
#include "app/ads/rewarded_video.h"

#include "app/application.h"
#include "app/store/reachability.h"
#include "app/texts/language.h"

#include <utility>

namespace quarvel {

bool checkVideoSource(Application& app, bool hasProvider) {
    // Of two buttons tapped within their delay, the second must not take the first one's reward.
    if (app.adsModule.isVideoUnderWay() || app.myModule.siteAPI.isVideoUnderWay())
        return false;
    // The connection is tested before the provider, so a player who lacks both sees only the
    // notice about the connection.
    if (isReachable(app) == false) {
        const TitledText& notice = language::noInternet[app.lang()];
        app.myModule.muestraPopup({notice.title, notice.text});
        return false;
    }
    if (!hasProvider)
        app.myModule.muestraPopup({language::oops, language::generalError[app.lang()]});
    return hasProvider;
}

void requestRewardedVideo(Application& app, const Owner& owner, Callback onReward) {
    MyModule& myModule = app.myModule;
    const bool hasProvider =
        app.build.isWeb() ? myModule.siteAPI.hasAds() : app.adsModule.provider().has_value();
    if (!checkVideoSource(app, hasProvider))
        return;

    // Set only once the check has passed, since a refused request would otherwise replace the
    // callbacks of the video under way.
    app.adsModule.getReward = owner.guard(std::move(onReward));
    app.adsModule.errorAlCargarVideo = [&app] {
        const TitledText& notice = language::noshare[app.lang()];
        app.myModule.muestraPopup({notice.title, notice.text});
    };
    if (app.build.isWeb())
        myModule.siteAPI.loadRewardedVideo();
    else
        app.adsModule.loadRewardedVideo();
}

} // namespace quarvel
