// An ad network without a network: it reports a real one's events and shows a card in place of a video.
#pragma once

#include "engine/group.h"
#include "platform/ad_service.h"

#include <optional>
#include <string_view>

namespace quarvel {

class AdsStandIn final : public AdService {
public:
    enum class Video { rewarded, failed, closedEarly };

    /// From a request to its answer.
    static constexpr Duration latency = 300ms;
    static constexpr Duration videoLength = 3000ms;

    Video video = Video::rewarded;
    /// False is a network that never reports its start.
    bool starts = true;
    bool isConsentRequired = false;

    int consentFormsShown = 0;
    int videosRequested = 0;

    explicit AdsStandIn(Stage& stage);

    void init(std::function<void(AdEvent)> listener) override;
    void refreshConsent() override { answer({AdPhase::refreshed, AdType::ump}); }
    ConsentStatus consentStatus() const override {
        return {.isFormAvailable = true, .isRequired = isConsentRequired};
    }
    void loadConsentForm() override { answer({AdPhase::loaded, AdType::ump}); }
    void showConsentForm() override;
    void loadRewardedVideo(std::string_view unitId) override;
    void showRewardedVideo() override;
    void hideBanner() override {}

private:
    void answer(AdEvent event);
    void endVideo(bool isRewarded);

    Stage& stage_;
    Scope scope_;
    Ref<Group> card_;
    std::function<void(AdEvent)> listener_;
};

/// The ending that "rewarded", "failed" or "closed" names.
std::optional<AdsStandIn::Video> parseVideoEnding(std::string_view text);

} // namespace quarvel
