// The portal adapter of a build that has no portal: every operation warns and does nothing.
#pragma once

#include "platform/portal.h"
#include "platform/system.h"

#include <string>

namespace quarvel {

class StubPortal final : public Portal {
public:
    /// Whichever portal a build names, its stand-in goes by this library name and publisher.
    static constexpr std::string_view name = "none";
    static constexpr std::string_view publisherId = "dar.izedodedize";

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
    void warn() {
        system_.print("WARNING: The '" + std::string(name) + "' library is not available on this platform.");
    }

    System& system_;
};

} // namespace quarvel
