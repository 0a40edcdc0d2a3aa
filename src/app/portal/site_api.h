// The game's one door to the web portal.
#pragma once

#include "app/portal/gameplay_portal.h"
#include "engine/scope.h"
#include "platform/portal.h"

#include <memory>

namespace quarvel {

class Application;

/// Only the portal "poki" has ads and wants play signals; on every other build those calls do nothing.
class SiteApi final : public GameplayPortal {
public:
    explicit SiteApi(Application& app);

    /// The adapter itself: outside web builds a stub that only warns.
    Portal& portal() const;

    bool hasAds() const override;
    void loadInterstitial(bool resumesPlay = true) override;
    void gameplayStart() override;
    void gameplayStop() override;
    /// Scenes use requestRewardedVideo(). This ends in `getReward` or `errorAlCargarVideo` of the ads facade.
    void loadRewardedVideo();
    bool isVideoUnderWay() const { return isVideoUnderWay_; }

    /// "A rewarded video has been shown" in this run.
    bool yaSeMostroRewarded = false;

private:
    Application& app_;
    Scope scope_;
    bool isVideoUnderWay_ = false;
    std::unique_ptr<Portal> stub_;
};

} // namespace quarvel
