// The portal adapter of a build that has no portal: every operation warns and does nothing.
#pragma once

#include "platform/portal.h"
#include "platform/system.h"

namespace quarvel {

class StubPortal final : public Portal {
public:
    explicit StubPortal(System& system) : system_(system) {}

    void init(StartCallback /*callback*/) override { warn(); }
    void saveGameData(std::function<void()> /*save*/) override { warn(); }
    void saveData(std::string_view /*key*/, std::string_view /*json*/) override { warn(); }
    std::string getData(std::string_view /*key*/) override {
        warn();
        return {};
    }
    void loadInterstitial(AdCallback /*callback*/, bool /*resumesPlay*/) override { warn(); }
    void loadRewardedVideo(AdCallback /*callback*/) override { warn(); }
    void gameplayStart() override { warn(); }
    void gameplayStop() override { warn(); }

private:
    void warn() { system_.print("WARNING: The 'none' library is not available on this platform."); }

    System& system_;
};

} // namespace quarvel
