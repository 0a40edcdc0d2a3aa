// The stores' two ways of asking for a rating.
#pragma once

#include <functional>
#include <string_view>

namespace quarvel {

class Review {
public:
    virtual ~Review() = default;

    /// Apple's in-app prompt, which may never become ready.
    virtual void preparePrompt(std::function<void()> onReady) = 0;
    virtual void showPrompt() = 0;

    /// The store's own rating page.
    virtual bool canShowRatingDialog() const = 0;
    virtual void showRatingDialog(std::string_view iOSAppId) = 0;
};

} // namespace quarvel
