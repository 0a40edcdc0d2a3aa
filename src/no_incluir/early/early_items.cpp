#include "no_incluir/early/early_items.h"

#include "app/ads/rewarded_video.h"
#include "app/application.h"

namespace quarvel {
namespace {

void addAtOnce(PlayState& state, const Callback& add, const Callback& /*cancel*/) {
    state.isOutOfMoves = false;
    add();
}

// It leaves `errorAlCargarVideo` as it is, so it has no message of its own for a video that fails.
void offerRefill(Application& app, const Owner& owner, const Callback& refill) {
    AdsModule& ads = app.adsModule;
    if (!checkVideoSource(app, ads.provider().has_value()))
        return;
    ads.getReward = owner.guard(refill);
    ads.loadRewardedVideo();
}

} // namespace

ItemRules earlyItemRules(Application& app) {
    return {
        .areOffered = [](const rules::Board&) { return true; },
        .confirmAdd = addAtOnce,
        .addRest = 0ms,
        .offerRefill = [&app](const Owner& owner,
                              const Callback& refill) { offerRefill(app, owner, refill); },
    };
}

} // namespace quarvel
