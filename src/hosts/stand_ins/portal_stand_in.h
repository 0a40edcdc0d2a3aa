// A web portal without a browser. Its storage is the files "portal-<key>" of the application-support folder.
#pragma once

#include "engine/scope.h"
#include "platform/portal.h"

#include <vector>

namespace quarvel {

class Files;

class PortalStandIn final : public Portal {
public:
    static constexpr Duration adLength = 500ms;

    /// False leaves the start codes to whoever calls `callBackForPreferences`.
    bool startsByItself = true;
    bool hasVideos = true;

    StartCallback callBackForPreferences;
    std::function<void()> saveGame;
    /// The name of every operation asked for but saveData and getData, in order.
    std::vector<std::string> calls;

    PortalStandIn(Timeline& timeline, Files& files) : scope_(timeline), files_(files) {}

    void init(StartCallback callback) override;
    void saveGameData(std::function<void()> save) override;
    void saveData(std::string_view key, std::string_view json) override;
    std::string getData(std::string_view key) override;
    void loadInterstitial(AdCallback callback, bool resumesPlay) override;
    void loadRewardedVideo(AdCallback callback) override;
    void gameplayStart() override { calls.emplace_back("gameplayStart"); }
    void gameplayStop() override { calls.emplace_back("gameplayStop"); }

private:
    void start();
    void playAd(AdCallback callback, bool isRewarded);

    Scope scope_;
    Files& files_;
};

} // namespace quarvel
