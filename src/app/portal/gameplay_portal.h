// What a play scene tells the web portal, and asks of it.
#pragma once

namespace quarvel {

class GameplayPortal {
public:
    virtual ~GameplayPortal() = default;

    virtual bool hasAds() const = 0;
    /// Asks for an ad, with the spinner while it shows. Nobody waits for it.
    virtual void loadInterstitial(bool resumesPlay = true) = 0;
    virtual void gameplayStart() = 0;
    virtual void gameplayStop() = 0;
};

} // namespace quarvel
