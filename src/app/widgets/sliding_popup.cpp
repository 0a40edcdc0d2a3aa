/*
 * Moves the group between its open place at y 0 and a place below the screen, fading the dim layer
 * along with it.
 */
#include "app/widgets/sliding_popup.h"

#include "engine/stage.h"

namespace quarvel {

SlidingPopup::SlidingPopup(Stage& stage, DimLayer& dimLayer, float height, Duration slideTime)
    : Group(stage), dimLayer_(dimLayer), myHideY_(stage.screen().visible.height() / 2 + height / 2 + 1),
      slideTime_(slideTime) {
    // For a visible height of 800 and a panel of 580 this is 691, which puts the panel's top 1
    // below the screen.
    setY(myHideY_);
    setVisible(false);
    dimLayer_.setAlpha(0);
    dimLayer_.setVisible(false);
}

bool SlidingPopup::showHideGroup(Callback onComplete) {
    if (slide_.isRunning())
        return false;
    const bool willShow = isClosed();
    setVisible(true);
    dimLayer_.setVisible(true);
    animate(dimLayer_).to({.alpha = willShow ? DimLayer::standardAlpha : 0}, slideTime_);
    slide_ = animate().to({.y = willShow ? 0 : myHideY_}, slideTime_, ease::inOutBack);
    slide_.call([this, willShow, onComplete = std::move(onComplete)] {
        // Cleared before onComplete runs, so that the callback finds the popup at rest and may
        // start the next slide.
        slide_ = {};
        setVisible(willShow);
        dimLayer_.setVisible(willShow);
        if (onComplete)
            onComplete();
    });
    return true;
}

} // namespace quarvel
