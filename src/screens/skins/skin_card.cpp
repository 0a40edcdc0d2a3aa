/*
 * Draws a skin's sample, badge and button as plain images on one large touch button. show()
 * switches them between locked and open, and the press handlers then read that state from the
 * lock's visibility instead of keeping a copy.
 */
#include "screens/skins/skin_card.h"

#include "app/application.h"
#include "app/sheets.h"
#include "app/widgets/shadow_text.h"

#include <limits>

namespace quarvel {

SkinCard::SkinCard(Application& app, int skin, Callback onTapped)
    : TouchButton(app, Size::square(side(app.screen))) {
    const float scale = app.screen.pick(1.0f, 0.7f);
    add<Image>("assets/img/item.png", size()).setAlpha(0.8f);
    addSample(skin, scale);
    addButton(scale);

    // Only a locked card's button lights up under the finger; an open one stays at 0.
    const auto light = [this](bool isLit) { button_->setExposure(isLit && lock_->isVisible() ? 0.3f : 0); };
    // Only the list's scrolling drops a press, and only a request for a video makes the card rest.
    onPress({.pressSound = Sound::tapCell,
             .exposure = 0,
             .reach = std::numeric_limits<float>::infinity(),
             .rest = 900ms,
             .onLight = light},
            [this, onTapped = std::move(onTapped)] {
                // Opening no video, an open card needs no rest and is ready at once. The lock is
                // read before onTapped(), which may redraw the card.
                if (!lock_->isVisible())
                    setActive(true);
                onTapped();
            });
}

void SkinCard::show(int videosNeeded, bool isChosen) {
    const bool isLocked = videosNeeded > 0;
    lock_->setVisible(isLocked);
    count_->setVisible(isLocked);
    count_->setText(std::to_string(videosNeeded));
    button_->setFrame(isLocked ? GlobalFrame::skinVideo : GlobalFrame::skinOpen);
    checkMark_->setVisible(isChosen);
}

void SkinCard::addSample(int skin, float scale) {
    const auto put = [&](Image& image, Vec2 center, float alpha = 1) {
        image.setPosition(center);
        image.setAlpha(alpha);
        return &image;
    };
    const auto square = [scale](float side) { return Size::square(side * scale); };

    // On a card of 140 the sample runs from -60 to 10 across, so the badge, midway between it and
    // the right edge at 70, is centred at 40.
    const Rect sample = Rect::fromCorner(localBounds().topLeft() + Vec2{10, 8} * scale, square(70));
    put(add<Image>(globalSheet, GlobalFrame::cell, sample.size()), sample.center(), 0.7f);
    put(add<Image>(numerosSheet(skin), TileFrame::preview, sample.size()), sample.center());

    const Vec2 badge{(sample.right + width() / 2) / 2, sample.center().y};
    put(add<Image>(globalSheet, GlobalFrame::skinBadge, square(38)), badge, 0.8f);
    // The lock and the check mark share the badge's place, and show() decides which is seen.
    lock_ = put(add<Image>(globalSheet, GlobalFrame::lock, square(28)), badge);
    checkMark_ = put(add<Image>("assets/img/checkSelect.png", square(32)), badge - Vec2{0, 2});
}

void SkinCard::addButton(float scale) {
    button_ = &add<Image>(globalSheet, GlobalFrame::skinOpen, Size{117, 50} * scale);
    button_->setY(height() / 4);
    count_ = &add<Text>("", shadowText(30 * scale, {.ink = ink::darkest}));
    count_->setPosition({button_->width() / 5, button_->y()});
}

} // namespace quarvel
