// The second half of a web build's start, which the portal drives by calling back with codes.
#pragma once

#include "engine/scope.h"

#include <string>

namespace quarvel {

class Application;
class PreferenceStore;
struct PortalCall;

/// What the portal can ask of the loading scene.
struct PortalStartActions {
    std::function<void(bool isShown)> showSplash;
    Callback saveData;
    /// The player's record is in place, and the game may begin.
    Callback onStart;
};

class PortalStart {
public:
    PortalStart(Application& app, PreferenceStore& preferences, PortalStartActions actions);

    /// Starts the portal, once: a second start would put the stored record in the place of what has been
    /// played since.
    void functionsForHTML5();

private:
    void initSiteAPI();
    std::string callBackForPreferences(const PortalCall& call);
    void onStart();
    void onAd(const PortalCall& call);

    Application& app_;
    PreferenceStore& preferences_;
    PortalStartActions actions_;
    Scope scope_;
    bool hasStarted_ = false;
};

} // namespace quarvel
