/*
 * Builds a dimmed layer with a turning wheel when asked and removes both as one group, whose
 * reference also tells whether the spinner is shown.
 */
#include "app/popups/loading_spinner.h"

#include "app/widgets/dim_layer.h"
#include "engine/image.h"
#include "engine/stage.h"

namespace quarvel {
namespace {

constexpr Duration turnTime = 1200ms;

Group& addSpinner(Stage& stage) {
    const ScreenMetrics& screen = stage.screen();
    Group& group = stage.root().add<Group>();
    group.add<DimLayer>();
    auto& wheel = group.add<Image>("assets/img/loading2.png", Size::square(screen.pick(100, 50)));
    wheel.setPosition(screen.center());
    wheel.animate().set({.rotation = 0}).to({.rotation = 360}, turnTime).repeat();
    return group;
}

} // namespace

void LoadingSpinner::setShown(bool isShown) {
    // Without the test of `group_`, a second spinner would replace the reference to the first,
    // which could then no longer be removed.
    if (!isShown)
        group_.remove();
    else if (!group_)
        group_ = addSpinner(stage_);
}

} // namespace quarvel
