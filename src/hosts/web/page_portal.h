// The portal adapter in a browser: it turns the game's typed calls into those of a script in page/portals/.
#pragma once

#include "platform/portal.h"

#include <emscripten/val.h>

#include <utility>

namespace quarvel {

/// A function of the game in the hands of a script, which deletes it after its last call.
struct PortalCallback {
    /// Is given the array of the script's arguments.
    std::function<std::string(const emscripten::val&)> function;

    std::string call(const emscripten::val& arguments) const { return function(arguments); }
};

class PagePortal final : public Portal {
public:
    /// `adapter` comes from page/portal.js.
    explicit PagePortal(emscripten::val adapter) : adapter_(std::move(adapter)) {}

    void init(StartCallback callBackForPreferences) override;
    void saveGameData(std::function<void()> save) override;
    void saveData(std::string_view key, std::string_view json) override;
    std::string getData(std::string_view key) override;
    void loadInterstitial(AdCallback callback, bool resumesPlay) override;
    void loadRewardedVideo(AdCallback callback) override;
    void gameplayStart() override { adapter_.call<void>("gameplayStart"); }
    void gameplayStop() override { adapter_.call<void>("gameplayStop"); }

private:
    emscripten::val adapter_;
};

} // namespace quarvel
