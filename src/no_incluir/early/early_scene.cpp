/*
 * Describes a play scene by taking the game's own description and replacing the parts that differ:
 * layout, look, level rules, items, settings, rating and portal. Scenes built on it add their own
 * record, deal and clock afterwards. `EarlyScene` then changes a few steps of the running scene.
 */
#include "no_incluir/early/early_scene.h"

#include "app/application.h"
#include "board/overlays/star_bursts.h"
#include "no_incluir/early/early_items.h"
#include "no_incluir/early/early_layout.h"
#include "no_incluir/early/early_levels.h"
#include "no_incluir/shared/eager_rating.h"

#include <limits>

namespace quarvel {
namespace {

/// Turkish came later. None is left out for the bitmap font.
constexpr std::size_t languageCount = 10;

// Callers can use the portal without asking whether there is one: it reports no ads and ignores
// the other calls.
class NoPortal final : public GameplayPortal {
public:
    bool hasAds() const override { return false; }
    void loadInterstitial(bool /*resumesPlay*/) override {}
    void gameplayStart() override {}
    void gameplayStop() override {}
};

PlayLook earlyLook(Application& app) {
    PlayLook look = gameLook(app);
    look.collection = rules::PerMode<CollectionStyle>::filled(
        {.combo = ComboStyle{.edgeDistance = 0, .riseTime = 550ms, .restTime = 300ms},
         .rotates = true,
         .goalsNotAwaited = std::numeric_limits<int>::max(),
         .burst = popupModule::starDiamondAnimation});
    look.firstLevelTip = {
        .isWanted = [](const Application& run) { return run.sceneVariables.countAppOpen <= 1; },
        .fadeTime = 500ms};
    look.selectSound = Sound::tapCell;
    return look;
}

} // namespace

PlayDescription describeEarlyScene(Application& app) {
    // Being static, it outlives this call, and all descriptions share the one object.
    static NoPortal noPortal; // It has no state.
    // This has to come first, because the assignments below overwrite parts of it.
    PlayDescription scene = describeGame(app);
    scene.layout = earlyLayout(app.screen);
    scene.look = earlyLook(app);
    scene.level = earlyLevelRules(app);
    scene.items = earlyItemRules(app);
    scene.settings = {.offeredLanguages = std::span(languages).first(languageCount),
                      .earlyTap = EarlyTap::closesOnArrival};
    scene.showRate = EagerRating(app, [&app](int) { app.myModule.rating.showRatePopup(); });
    scene.portal = noPortal;
    return scene;
}

void EarlyScene::goToMenu() {
    // The board is saved before the base class starts to leave, since `willHide()` only stops the
    // play.
    saveBoard();
    GameScene::goToMenu();
}

void EarlyScene::openBoard(Build /*build*/, bool /*isRestored*/) {
    BoardView& board = play().screen.board;
    // The maximum scroll distance is the end of the board, so a board that fits on the screen has
    // nowhere to scroll.
    board.scrollTo(board.maxScrollDistance());
}

void EarlyScene::wordLabels() {
    play().screen.labels.wordBest(play().app.lang());
}

} // namespace quarvel
