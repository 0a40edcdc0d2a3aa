/*
 * Holds one faint text between the fourth row of tiles and the bottom bar; it starts empty and is
 * worded by refresh().
 */
#include "board/hud/first_level_tip.h"

#include "app/application.h"
#include "app/texts/tutorialmodule.h"
#include "app/widgets/shadow_text.h"

namespace quarvel {

FirstLevelTip::FirstLevelTip(Stage& stage, const PlayLayout& layout, const TipRule& rule)
    : Group(stage), rule_(rule) {
    const float top = layout.boardTop() + 4 * layout.grid.tileSize;
    const Lettering lettering{.ink = ink::plainDark,
                              .wrapWidth = layout.pick(0.85f * layout.area.width(), 275.0f)};
    text_ = add<Text>("", shadowText(layout.pick(30, 17), lettering));
    text_->setPosition({layout.centerX(), (top + layout.bottomBar.top) / 2});
    text_->setAlpha(0.65f);
}

void FirstLevelTip::refresh(const Application& app) {
    if (!rule_.isWanted(app))
        discard();
    else if (text_)
        text_->setText(tutorialmodule::Nobooster[app.lang()]);
}

void FirstLevelTip::fadeOut() {
    // A second call during the fade leaves it running instead of starting it over.
    if (text_ && !fading_.isRunning())
        fading_ = text_->animate().to({.alpha = 0}, rule_.fadeTime).thenRemove();
}

} // namespace quarvel
