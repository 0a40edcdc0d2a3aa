/*
 * Passes on at most one rating request per object, preferring the review prompt to the Google
 * callback.
 */
#include "no_incluir/shared/eager_rating.h"

#include "app/application.h"
#include "platform/calendar.h"
#include "platform/review.h"

#include <utility>

namespace quarvel {

EagerRating::EagerRating(Application& app, std::function<void(int)> askOnGoogle)
    : app_(app), askOnGoogle_(std::move(askOnGoogle)) {}

void EagerRating::operator()(int levelNumber) {
    // Level 1 returns before the flag is set, so it does not use up the request.
    if (levelNumber <= 1 || std::exchange(wasAsked_, true))
        return;
    if (app_.myModule.rating.hasReviewPrompt())
        askForReviewPrompt();
    else if (app_.build.targetAppStore == AppStore::google)
        askOnGoogle_(levelNumber);
}

void EagerRating::askForReviewPrompt() {
    app_.sceneVariables.rate = std::to_string(app_.platform.calendar.now().count());
    // The callback captures the application and not this object, so it does not depend on this
    // object's lifetime.
    app_.platform.store.review.preparePrompt(app_.stage.root().guard([&app = app_] {
        app.isSharingOrRating = true;
        app.platform.store.review.showPrompt();
    }));
}

} // namespace quarvel
