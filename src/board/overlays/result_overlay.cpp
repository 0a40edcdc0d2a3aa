/*
 * Moves a popup in over a dim layer and out again: the constructor parks it out of view, slideIn
 * brings it to its place, and leave sends it back and then removes the whole overlay.
 */
#include "board/overlays/result_overlay.h"

#include "app/application.h"

#include <utility>

namespace quarvel {
namespace {

constexpr Duration slideTime = 300ms;

} // namespace

ResultOverlay::ResultOverlay(Application& app, float dimAlpha, float hideY)
    : Group(app.stage), app_(app), hideY_(hideY), dimLayer_(add<DimLayer>(dimAlpha)), popup_(add<Group>()) {
    popup_.setY(hideY);
    popup_.setAlpha(0);
    app.adsModule.afterInterstitial = [] {};
}

Animation ResultOverlay::slideIn(Easing easing) {
    app_.audioModule.play(Sound::lineUp);
    return popup_.animate().to({.y = 0, .alpha = 1}, slideTime, easing);
}

bool ResultOverlay::leave() {
    // A second press during the 300 ms way out gets false, so its follow-up is skipped.
    if (std::exchange(isLeaving_, true))
        return false;
    dimLayer_.stopAnimations();
    dimLayer_.animate().to({.alpha = 0}, slideTime, ease::inQuad);
    popup_.stopAnimations();
    popup_.animate().to({.y = hideY_, .alpha = 0}, slideTime, ease::inOutBack).call([this] { remove(); });
    return true;
}

} // namespace quarvel
