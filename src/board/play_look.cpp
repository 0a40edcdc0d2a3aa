/*
 * Gathers what a play scene is dressed with into one PlayLook. The collection styles are fixed as
 * it is built, while the goal art and the tip rule are worked out when they are called, so they
 * follow the current gem and progress. The board frame and the win banner are added to whatever
 * layer the caller hands in.
 */
#include "board/play_look.h"

#include "app/application.h"
#include "app/widgets/trophies.h"
#include "board/hud/win_banner.h"
#include "board/overlays/star_bursts.h"

namespace quarvel {
namespace {

GoalArt goalArt(rules::Mode mode, int gemIndex) {
    if (mode == rules::Mode::daily)
        return {.tile = gemFile(gemIndex), .counter = gemFile(gemIndex), .ring = gemRingFile(gemIndex)};
    if (mode == rules::Mode::dynamic)
        return {.counter = "assets/img/cesta.png"};
    return {};
}

// Daily's entry replaces the filled one as a whole; the other modes share the star fruit burst.
rules::PerMode<CollectionStyle> collectionStyles() {
    auto styles = rules::PerMode<CollectionStyle>::filled({.burst = popupModule::starFruitAnim});
    styles[rules::Mode::daily] = {.rotates = true, .burst = popupModule::starDiamondAnimation};
    return styles;
}

void addBoardFrame(Group& layer, const PlayLayout& layout) {
    layer.add<Image>("assets/img/marcoBig.png", layout.boardFrame.size())
        .setPosition(layout.boardFrame.center());
}

// One saved point or another start is enough to lose the tip: at level 1 with no scores, a
// `countAppOpen` of 2 already gives false.
bool isNewToClassic(const Application& app) {
    constexpr rules::Mode classic = rules::Mode::classic;
    const Progress& progress = app.myModule.progress;
    return app.myModule.mode == classic && progress.lastLevel[classic] == 1 &&
           progress.bestScore[classic] == 0 && progress.score[classic] == 0 &&
           app.sceneVariables.countAppOpen <= 1;
}

} // namespace

// Two of the callbacks hold `app` by reference, so it must outlive the look and its copies.
PlayLook gameLook(Application& app) {
    return {
        .goalPlate = {.file = "assets/img/backGem.png", .size = {137, 66}, .inset = 23},
        .goalArt = [&app](rules::Mode mode) { return goalArt(mode, app.myModule.daily.gemToPlay()); },
        .collection = collectionStyles(),
        .addBoardFrame = addBoardFrame,
        .addWinSequence = [&app](Group& layer, const PlayLayout& layout) -> WinSequence& {
            // The layer holds the banner and the caller gets a reference to it. Without the
            // spelled-out return type the lambda would return a WinBanner by value.
            return layer.add<WinBanner>(app, layout,
                                        BannerButton{"assets/img/playNextLevelBttn4.png", ink::lightest});
        },
        .firstLevelTip = {.isWanted = isNewToClassic, .fadeTime = 300ms},
    };
}

} // namespace quarvel
