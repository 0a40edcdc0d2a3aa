// The game's one door to the web portal.
#pragma once

#include "engine/scope.h"
#include "platform/portal.h"

#include <memory>

namespace quarvel {

class Application;

/// Only the portal "poki" has ads and wants play signals; on every other build those calls do nothing.
class SiteApi {
public:
    explicit SiteApi(Application& app);

    /// The adapter itself: outside web builds a stub that only warns.
    Portal& portal() const;

    /// Asks for an ad, with the spinner while it shows. Nobody waits for it.
    void loadInterstitial(bool resumesPlay = true);
    /// Scenes use requestRewardedVideo(). This ends in `getReward` or `errorAlCargarVideo` of the ads facade.
    void loadRewardedVideo();
    void gameplayStart();
    void gameplayStop();

    bool hasAds() const;

    /// "A rewarded video has been shown" in this run.
    bool yaSeMostroRewarded = false;

private:
    Application& app_;
    Scope scope_;
    std::unique_ptr<Portal> stub_;
};

} // namespace quarvel
