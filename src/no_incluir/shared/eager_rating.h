// The earlier play scenes' request for a rating, which counts Apple's prompt as shown once it is asked for.
#pragma once

#include "engine/scope.h"

#include <functional>

namespace quarvel {

class Application;

/// From level 2 on, and once in its life, asks for Apple's review prompt, or on Google builds calls
/// `askOnGoogle`.
class EagerRating {
public:
    EagerRating(Application& app, std::function<void(int levelNumber)> askOnGoogle);

    void operator()(int levelNumber);

private:
    void askForReviewPrompt();

    Application& app_;
    std::function<void(int levelNumber)> askOnGoogle_;
    bool wasAsked_ = false;
};

} // namespace quarvel
