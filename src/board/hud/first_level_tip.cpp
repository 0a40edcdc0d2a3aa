#include "board/hud/first_level_tip.h"

#include "app/application.h"
#include "app/texts/tutorialmodule.h"
#include "app/widgets/shadow_text.h"

namespace quarvel {
namespace {

bool isNewPlayer(const Application& app) {
    constexpr rules::Mode classic = rules::Mode::classic;
    const Progress& progress = app.myModule.progress;
    return app.myModule.mode == classic && progress.lastLevel[classic] == 1 &&
           progress.bestScore[classic] == 0 && progress.score[classic] == 0 &&
           app.sceneVariables.countAppOpen <= 1;
}

} // namespace

FirstLevelTip::FirstLevelTip(Stage& stage, const PlayLayout& layout) : Group(stage) {
    const float top = layout.boardTop() + 4 * layout.grid.tileSize;
    const Lettering lettering{.ink = ink::plainDark,
                              .wrapWidth = layout.pick(0.85f * layout.area.width(), 275.0f)};
    text_ = add<Text>("", shadowText(layout.pick(30, 17), lettering));
    text_->setPosition({layout.centerX(), (top + layout.bottomBar.top) / 2});
    text_->setAlpha(0.65f);
}

void FirstLevelTip::refresh(const Application& app) {
    if (!isNewPlayer(app))
        discard();
    else if (text_)
        text_->setText(tutorialmodule::Nobooster[app.lang()]);
}

void FirstLevelTip::fadeOut() {
    if (text_ && !fading_.isRunning())
        fading_ = text_->animate().to({.alpha = 0}, 300ms).thenRemove();
}

} // namespace quarvel
