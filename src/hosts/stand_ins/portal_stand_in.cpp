/*
 * Plays a web portal: it sends the start codes, runs ads on a timer and keeps data in files. init
 * must come before an ad is asked for, because playAd also reports to the callback that init
 * stores.
 */
#include "hosts/stand_ins/portal_stand_in.h"

#include "platform/files.h"

#include <utility>

namespace quarvel {
namespace {

using Code = PortalCall::Code;

// The key "preferences" gives "portal-preferences".
std::string fileFor(std::string_view key) {
    return "portal-" + std::string(key);
}

} // namespace

void PortalStandIn::init(StartCallback callback) {
    calls.emplace_back("init");
    callBackForPreferences = std::move(callback);
    if (startsByItself)
        scope_.after(0ms, [this] { start(); });
}

void PortalStandIn::saveGameData(std::function<void()> save) {
    calls.emplace_back("saveGameData");
    // Only kept here; whoever plays the portal calls it to make the game save.
    saveGame = std::move(save);
}

void PortalStandIn::saveData(std::string_view key, std::string_view json) {
    // A portal does not tell the game when its storage fails.
    static_cast<void>(files_.write(Folder::applicationSupport, fileFor(key), json));
}

std::string PortalStandIn::getData(std::string_view key) {
    // A failed read looks the same as a key that was never stored.
    return files_.read(Folder::applicationSupport, fileFor(key)).valueOr("");
}

// The flag changes only the name recorded, not how the ad runs.
void PortalStandIn::loadInterstitial(AdCallback callback, bool resumesPlay) {
    calls.emplace_back(resumesPlay ? "loadInterstitial(true)" : "loadInterstitial");
    playAd(std::move(callback), false);
}

void PortalStandIn::loadRewardedVideo(AdCallback callback) {
    calls.emplace_back("loadRewardedVideo");
    playAd(std::move(callback), true);
}

// The record comes between the splash and the start code, so the game has its preferences before
// it is told to begin. An empty record counts as a first visit.
void PortalStandIn::start() {
    callBackForPreferences({.code = Code::showSplash});
    if (std::string record = getData("preferences"); record.empty())
        callBackForPreferences({.code = Code::firstVisit});
    else
        callBackForPreferences({.code = Code::storedRecord, .record = std::move(record)});
    callBackForPreferences({.code = Code::start});
}

// Both callbacks hear of the ad twice, at its beginning and 500 ms later. Without videos a
// rewarded ad still takes that time and then ends in error, while an interstitial always finishes.
void PortalStandIn::playAd(AdCallback callback, bool isRewarded) {
    callback(PortalAdEvent::busy);
    callBackForPreferences({.code = Code::ad, .isRewarded = isRewarded});
    // The callback is moved into the timer here, so the busy event has to be sent before this.
    scope_.after(adLength, [this, callback = std::move(callback), isRewarded] {
        callBackForPreferences({.code = Code::ad, .isRewarded = isRewarded, .hasEnded = true});
        callback(isRewarded && !hasVideos ? PortalAdEvent::error : PortalAdEvent::finished);
    });
}

} // namespace quarvel
