// The web portal that hosts a web build: it starts the game, keeps its saves and shows its ads.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace quarvel {

/// The values that BuildInfo::website can have.
inline constexpr std::array<std::string_view, 11> tableSiteAPI{
    "kongregate",     "silvergames",  "newgrounds",    "crazygames", "armorgames", "gamejolt",
    "addictinggames", "wanted5games", "coolmathgames", "none",       "poki"};

/// One call of the start-up callback. `firstVisit` or `storedRecord` comes before `start`.
struct PortalCall {
    enum class Code {
        showSplash = 0,
        firstVisit = 1, ///< Answered with the default preference record.
        start = 2,
        ad = 3, ///< An ad begins or ends.
        storedRecord,
    };

    Code code = Code::showSplash;
    /// With `storedRecord`: the text stored under "preferences".
    std::string record;
    /// With `ad`.
    bool isRewarded = false;
    bool hasEnded = false;
};

enum class PortalAdEvent {
    busy,     ///< The ad begins: show the spinner.
    idle,     ///< Hide the spinner.
    finished, ///< The ad is over; a rewarded video has earned its reward.
    error,    ///< The ad is over, and no reward is due.
};

class Portal {
public:
    /// The answer is empty for every code but `firstVisit`.
    using StartCallback = std::function<std::string(const PortalCall&)>;
    using AdCallback = std::function<void(PortalAdEvent)>;

    virtual ~Portal() = default;

    virtual void init(StartCallback callBackForPreferences) = 0;
    /// The portal calls `save` whenever it wants the preference record saved.
    virtual void saveGameData(std::function<void()> save) = 0;

    virtual void saveData(std::string_view key, std::string_view json) = 0;
    /// Empty for a key that was never stored.
    virtual std::string getData(std::string_view key) = 0;

    /// `resumesPlay` marks a break after which play goes straight on.
    virtual void loadInterstitial(AdCallback callback, bool resumesPlay) = 0;
    virtual void loadRewardedVideo(AdCallback callback) = 0;

    virtual void gameplayStart() = 0;
    virtual void gameplayStop() = 0;
};

} // namespace quarvel
