// Asking the player to rate the game.
#pragma once

#include "engine/scope.h"

namespace quarvel {

class Application;

class Rating {
public:
    explicit Rating(Application& app);

    /// From level 2 on, and at most once in a run, offers what the build's store has: Apple's review prompt,
    /// or on Google builds the rate popup, until this version has been rated.
    void showRate(int levelNumber);

    void showRatePopup();
    /// Whether this is an Apple build on a system that has the review prompt.
    bool hasReviewPrompt() const;

private:
    void showReviewPrompt();
    void openStoreRating();

    Application& app_;
    Scope scope_;
    bool wasOffered_ = false;
};

} // namespace quarvel
