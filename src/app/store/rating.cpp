/*
 * Decides when and how the player is asked for a rating. Control enters at showRate, which on
 * Apple builds has the system prompt prepared and leaves the rest to its callback, and on Google
 * builds opens the popup, whose action leads to openStoreRating. The two paths share wasOffered_,
 * which limits the offers to one a run, and sceneVariables.rate, which outlives the offer as its
 * record.
 */
#include "app/store/rating.h"

#include "app/application.h"
#include "app/popups/rate_popup.h"
#include "app/store/share_app.h"
#include "platform/calendar.h"
#include "platform/device.h"
#include "platform/review.h"
#include "rules/text.h"

#include <utility>

namespace quarvel {
namespace {

/// iOS has had it since 10.3.
bool systemHasReviewPrompt(std::string_view systemVersion) {
    const std::vector<std::string> parts = rules::split(systemVersion, ".");
    const int majorVersion = rules::parseInt(parts[0]).value_or(0);
    const int minorVersion = parts.size() > 1 ? rules::parseInt(parts[1]).value_or(0) : 0;
    // Pairs compare the major number first and the minor only on a tie: "11.0" passes as 11 > 10,
    // "10.2" fails on the minor, and "9.3" fails although its text would sort after "10.3". A part
    // that is no number counts as 0.
    return std::pair(majorVersion, minorVersion) >= std::pair(10, 3);
}

} // namespace

Rating::Rating(Application& app) : app_(app), scope_(app.stage.timeline()) {}

// The Apple path leaves wasOffered_ alone here, so a prompt that never gets ready does not use up
// the run's offer, and the next level tries again.
void Rating::showRate(int levelNumber) {
    if (levelNumber <= 1 || wasOffered_)
        return;
    if (hasReviewPrompt()) {
        app_.platform.store.review.preparePrompt(scope_.guard([this] { showReviewPrompt(); }));
    } else if (app_.build.targetAppStore == AppStore::google && app_.sceneVariables.rate != config::version) {
        wasOffered_ = true;
        showRatePopup();
    }
}

// Does not touch wasOffered_, so a direct call neither needs the run's offer nor uses it up.
void Rating::showRatePopup() {
    popup_ = app_.stage.root().add<RatePopup>(app_, [this] { openStoreRating(); });
}

bool Rating::takeBackKey() {
    if (!popup_)
        return false;
    if (!popup_->isAwaitingAction()) {
        // A button that is being held would otherwise act after the key.
        app_.stage.interruptTouch();
        popup_->dismiss();
    }
    return true;
}

bool Rating::hasReviewPrompt() const {
    return app_.build.targetAppStore == AppStore::apple &&
           systemHasReviewPrompt(app_.platform.store.device.systemVersion());
}

void Rating::showReviewPrompt() {
    // Several levels may each have had a prompt prepared before the first is ready; the exchange
    // lets one of the callbacks through and stops the others.
    if (std::exchange(wasOffered_, true))
        return;
    app_.isSharingOrRating = true;
    // A time, not a version as openStoreRating stores; showRate compares this field with the
    // version on Google builds alone.
    app_.sceneVariables.rate = std::to_string(app_.platform.calendar.now().count());
    app_.platform.store.review.showPrompt();
}

void Rating::openStoreRating() {
    const StoreServices& store = app_.platform.store;
    if (app_.build.targetAppStore == AppStore::amazon) {
        // The version counts as rated only if the page opened. On a failure the field keeps its
        // old value.
        if (store.device.openUrl(appURL(app_)))
            app_.sceneVariables.rate = config::version;
    } else if (store.review.canShowRatingDialog()) {
        app_.isSharingOrRating = true;
        app_.sceneVariables.rate = config::version;
        store.review.showRatingDialog(config::iOSAppId);
    }
}

} // namespace quarvel
