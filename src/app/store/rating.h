// Asking the player to rate the game.
#pragma once

#include "engine/display_object.h"
#include "engine/scope.h"

namespace quarvel {

class Application;
class RatePopup;

class Rating {
public:
    explicit Rating(Application& app);

    /// From level 2 on, and at most once in a run, offers what the build's store has: Apple's review prompt,
    /// or on Google builds the rate popup, until this version has been rated.
    void showRate(int levelNumber);

    void showRatePopup();
    /// For the back key, while the rate popup is there: it closes, as by its close button, or does nothing
    /// while one of its buttons' action is due. Returns whether the popup was there; nothing behind it then
    /// takes the key.
    bool takeBackKey();
    /// Whether this is an Apple build on a system that has the review prompt.
    bool hasReviewPrompt() const;

private:
    void showReviewPrompt();
    void openStoreRating();

    Application& app_;
    Scope scope_;
    bool wasOffered_ = false;
    Ref<RatePopup> popup_;
};

} // namespace quarvel
