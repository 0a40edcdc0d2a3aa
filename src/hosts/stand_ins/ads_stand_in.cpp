/*
 * Plays an ad network on the stage's timeline. Requests are answered through answer, 300 ms later,
 * while a shown video reports its display at once and its end through endVideo. init must come
 * first, because it sets the listener that all events go to, and calling an empty std::function
 * throws. The public fields choose the outcome and count the requests.
 */
#include "hosts/stand_ins/ads_stand_in.h"

#include "app/config.h"
#include "engine/shapes.h"
#include "engine/stage.h"
#include "engine/text.h"

#include <utility>

namespace quarvel {
namespace {

constexpr Color cardColor = Color::rgb(0x20242B);
constexpr Color controlColor = Color::rgb(0x454C58);

/// Covers the screen, with a bar that fills while the video would run and a button to close it early.
Group& addTestVideoCard(Stage& stage, Duration length, Callback onClose) {
    constexpr Size barSize{320, 10};
    constexpr Size buttonSize{150, 52};
    constexpr float buttonY = 110;

    Group& card = stage.systemLayer().add<Group>();
    card.setPosition(stage.screen().center());
    card.add<Rectangle>(stage.screen().visible.size(), cardColor).swallowTouches();
    card.add<Text>("Test video", TextStyle{.font = config::fontApp, .size = 44}).setY(-90);
    card.add<Text>("The reward comes when the bar is full.", TextStyle{.font = config::fontApp}).setY(-30);

    card.add<Rectangle>(barSize, controlColor).setY(30);
    auto& progress = card.add<Rectangle>(Size{0, barSize.height});
    // Placed by its left end, at x = -160 for a width of 320, so that it grows to the right within
    // the bar.
    progress.place(anchor::left, {-barSize.width / 2, 30});
    // Timed for the whole video, even when the card is to close halfway through.
    progress.animate().to({.width = barSize.width}, length);

    auto& button = card.add<RoundedRectangle>(buttonSize, 12.0f, controlColor);
    button.setY(buttonY);
    button.onTap(std::move(onClose));
    card.add<Text>("Close", TextStyle{.font = config::fontApp}).setY(buttonY);
    return card;
}

} // namespace

AdsStandIn::AdsStandIn(Stage& stage) : stage_(stage), scope_(stage.timeline()) {}

void AdsStandIn::init(std::function<void(AdEvent)> listener) {
    listener_ = std::move(listener);
    if (starts)
        answer({AdPhase::init});
}

void AdsStandIn::showConsentForm() {
    ++consentFormsShown;
    // Cleared at once, 300 ms before the listener hears that the form is hidden.
    isConsentRequired = false;
    answer({AdPhase::hidden, AdType::ump});
}

void AdsStandIn::loadRewardedVideo(std::string_view /*unitId*/) {
    ++videosRequested;
    answer({video == Video::failed ? AdPhase::failed : AdPhase::loaded, AdType::rewardedVideo});
}

// The Close button and the timer both lead to endVideo. With Video::rewarded the timer runs 3000
// ms and brings the reward; with either other value it runs 1500 ms and brings none, just as Close
// does.
void AdsStandIn::showRewardedVideo() {
    const bool playsToEnd = video == Video::rewarded;
    card_ = addTestVideoCard(stage_, videoLength, scope_.guard([this] { endVideo(false); }));
    card_->after(playsToEnd ? videoLength : videoLength / 2,
                 scope_.guard([this, playsToEnd] { endVideo(playsToEnd); }));
    listener_({AdPhase::displayed, AdType::rewardedVideo});
}

void AdsStandIn::answer(AdEvent event) {
    scope_.after(latency, [this, event] { listener_(event); });
}

std::optional<AdsStandIn::Video> parseVideoEnding(std::string_view text) {
    if (text == "rewarded")
        return AdsStandIn::Video::rewarded;
    if (text == "failed")
        return AdsStandIn::Video::failed;
    if (text == "closed")
        return AdsStandIn::Video::closedEarly;
    return std::nullopt;
}

// The card goes before the listener is called. A reward is reported ahead of the closing, so a
// listener that acts on closed already knows whether one was earned.
void AdsStandIn::endVideo(bool isRewarded) {
    card_.remove();
    if (isRewarded)
        listener_({AdPhase::reward, AdType::rewardedVideo});
    listener_({AdPhase::closed, AdType::rewardedVideo});
}

} // namespace quarvel
