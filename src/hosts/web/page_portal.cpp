/*
 * Passes the game's portal requests to the adapter script and turns the script's loosely typed
 * answers into the game's own types. Callbacks cross over inside a PortalCallback, which receives
 * the arguments as one array and must return a string, so those with nothing to say return an
 * empty one.
 */
#include "hosts/web/page_portal.h"

namespace quarvel {
namespace {

using emscripten::val;

/// The first argument is a code or the stored record. Of an ad, the fourth is 1 for a rewarded video and
/// the fifth is 0 when it begins.
PortalCall toPortalCall(const val& arguments) {
    using Code = PortalCall::Code;
    const val first = arguments[0];
    // Strict equality keeps a stored record that is the text of a number from passing for a code.
    for (const Code code : {Code::showSplash, Code::firstVisit, Code::start, Code::ad}) {
        // Arguments left out read as undefined, which gives isRewarded false and hasEnded true.
        if (first.strictlyEquals(val(static_cast<int>(code))))
            return {.code = code,
                    .isRewarded = arguments[3].strictlyEquals(val(1)),
                    .hasEnded = !arguments[4].strictlyEquals(val(0))};
    }
    // Anything that is neither a code nor a string, such as null, becomes an empty record.
    return {.code = Code::storedRecord, .record = first.isString() ? first.as<std::string>() : ""};
}

// Whatever is not a boolean or "error" counts as finished, even a call without arguments.
PortalAdEvent toAdEvent(const val& answer) {
    if (answer.isTrue())
        return PortalAdEvent::busy;
    if (answer.isFalse())
        return PortalAdEvent::idle;
    return answer.strictlyEquals(val("error")) ? PortalAdEvent::error : PortalAdEvent::finished;
}

PortalCallback forScript(Portal::AdCallback callback) {
    return {[callback = std::move(callback)](const val& arguments) {
        callback(toAdEvent(arguments[0]));
        return std::string();
    }};
}

} // namespace

void PagePortal::init(StartCallback callBackForPreferences) {
    adapter_.call<void>("init",
                        PortalCallback{[callback = std::move(callBackForPreferences)](const val& arguments) {
                            return callback(toPortalCall(arguments));
                        }});
}

void PagePortal::saveGameData(std::function<void()> save) {
    adapter_.call<void>("saveGameData", PortalCallback{[save = std::move(save)](const val& /*arguments*/) {
                            save();
                            return std::string();
                        }});
}

void PagePortal::saveData(std::string_view key, std::string_view json) {
    adapter_.call<void>("saveData", std::string(key), std::string(json));
}

std::string PagePortal::getData(std::string_view key) {
    // The adapter has to answer with a string for an unknown key too, because embind does not
    // convert null to one.
    return adapter_.call<std::string>("getData", std::string(key));
}

void PagePortal::loadInterstitial(AdCallback callback, bool resumesPlay) {
    adapter_.call<void>("loadInterstitial", forScript(std::move(callback)), resumesPlay);
}

void PagePortal::loadRewardedVideo(AdCallback callback) {
    adapter_.call<void>("loadRewardedVideo", forScript(std::move(callback)));
}

} // namespace quarvel
