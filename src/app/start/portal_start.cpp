/*
 * Sets up the portal and then answers the codes it sends, which decide when the game begins. The
 * start code sets `hasStarted_`, hands over the save callback and runs `onStart`; from then on
 * functionsForHTML5() goes straight to `onStart`. Ad codes touch only the music, the reward flag
 * and the play clock.
 */
#include "app/start/portal_start.h"

#include "app/application.h"
#include "app/storage/preference_store.h"
#include "platform/calendar.h"

#include <utility>

namespace quarvel {

PortalStart::PortalStart(Application& app, PreferenceStore& preferences, PortalStartActions actions)
    : app_(app), preferences_(preferences), actions_(std::move(actions)), scope_(app.stage.timeline()) {}

void PortalStart::functionsForHTML5() {
    if (hasStarted_) {
        actions_.onStart();
        return;
    }
    app_.print("PRIMERA VEZ");
    // This portal shows a splash of its own first.
    if (app_.build.isPortal("coolmathgames"))
        scope_.after(20ms, [this] { actions_.showSplash(false); }).wait(1500ms).call([this] {
            initSiteAPI();
        });
    else
        initSiteAPI();
}

void PortalStart::initSiteAPI() {
    app_.myModule.siteAPI.portal().init([this, life = scope_.lifetime()](const PortalCall& call) {
        // The portal may call after this object is gone, so the lifetime is tested before `this`
        // is used.
        return life.expired() ? "" : callBackForPreferences(call);
    });
}

std::string PortalStart::callBackForPreferences(const PortalCall& call) {
    switch (call.code) {
    case PortalCall::Code::showSplash: actions_.showSplash(true); break;
    // The one code answered with content: the defaults are applied here and returned as JSON. The
    // others get an empty text.
    case PortalCall::Code::firstVisit: return preferences_.applyDefaults();
    case PortalCall::Code::storedRecord: preferences_.applyFromPortal(call.record); break;
    case PortalCall::Code::start: onStart(); break;
    case PortalCall::Code::ad: onAd(call); break;
    }
    return "";
}

void PortalStart::onStart() {
    hasStarted_ = true;
    // Handed over before the game begins, so that the portal has the callback by the time there is
    // play to save.
    app_.myModule.siteAPI.portal().saveGameData(scope_.guard(actions_.saveData));
    actions_.onStart();
}

void PortalStart::onAd(const PortalCall& call) {
    // Music is muted when an ad begins and comes back when it has ended. What follows is for the
    // end only.
    app_.audioModule.setMusicMuted(!call.hasEnded);
    if (!call.hasEnded)
        return;
    if (call.isRewarded)
        app_.myModule.siteAPI.yaSeMostroRewarded = true;
    // Moving the start to the ad's end keeps the ad's length out of the time measured from it.
    app_.myModule.playClock.startTime = app_.platform.calendar.now();
}

} // namespace quarvel
