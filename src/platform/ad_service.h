// A store build's ad network, with its consent form.
#pragma once

#include <functional>
#include <string_view>

namespace quarvel {

enum class AdPhase { init, refreshed, loaded, displayed, clicked, reward, closed, hidden, failed };

/// `ump` is the consent form.
enum class AdType { none, rewardedVideo, interstitial, appOpen, banner, ump };

struct AdEvent {
    AdPhase phase = AdPhase::init;
    AdType type = AdType::none;
};

struct ConsentStatus {
    bool isFormAvailable = false;
    bool isRequired = false;
};

/// Every request is answered through the listener: a load by `loaded` or `failed`.
class AdService {
public:
    virtual ~AdService() = default;

    virtual void init(std::function<void(AdEvent)> listener) = 0;

    virtual void refreshConsent() = 0;
    virtual ConsentStatus consentStatus() const = 0;
    virtual void loadConsentForm() = 0;
    virtual void showConsentForm() = 0;

    virtual void loadRewardedVideo(std::string_view unitId) = 0;
    virtual void showRewardedVideo() = 0;
    virtual void hideBanner() = 0;
};

} // namespace quarvel
