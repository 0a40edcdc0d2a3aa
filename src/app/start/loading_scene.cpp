/*
 * Starts the shared services while the splash is shown, then chooses the way on in didShow(). On
 * the web the portal start drives the scene through portalActions(); a developer setting leads
 * straight to a tool; otherwise loading() fills the bar and its end calls enterGame(). saveData()
 * writes nothing until hasLedToGame() holds.
 */
#include "app/start/loading_scene.h"

#include "app/application.h"
#include "app/start/platform_setup.h"
#include "app/store/reminder.h"
#include "engine/image.h"

#include <utility>

namespace quarvel {
namespace {

constexpr Size splashSize{240, 108};
constexpr Size barSize{225, 25};

constexpr Duration deviceLoadingTime = 4000ms;
constexpr Duration simulatorLoadingTime = 20ms;
constexpr Duration webLoadingTime = 2500ms;

float fillWidth(const ScreenMetrics& screen) {
    // The full fill is 218 or 220 of the bar's 225. addLoadingBar() uses the same width to find
    // the left edge, so a full bar ends up centred in its frame.
    return barSize.width - screen.pick(7, 5);
}

} // namespace

LoadingScene::LoadingScene(Application& app)
    : Scene(app.stage), app_(app), preferences_(app), splash_(add<Image>("splashScreen.png", splashSize)),
      barFill_(add<Container>(Size{0, barSize.height})) {
    splash_.setPosition(app.screen.center());
    splash_.setScale(app.screen.pick(0.9f, 0.5f));
    addLoadingBar();
    startServices();
}

// The web check comes first, so the developer settings aren't looked at there.
void LoadingScene::didShow() {
    if (app_.build.isWeb())
        portalStart_.functionsForHTML5();
    else if (app_.options.developer == DeveloperSetting::levelCreator)
        enterDeveloperTool(sceneName::levelCreator);
    else if (app_.options.developer == DeveloperSetting::levelEditor)
        enterDeveloperTool(sceneName::editorRatio2);
    else if (app_.isLevelEditor) // Opened by its name; the menu would lead to boards that it has not made.
        enterDeveloperTool(app_.options.firstScene);
    else
        loading(app_.build.isSimulator ? simulatorLoadingTime : deviceLoadingTime, [this] { enterGame(); });
}

// What a developer tool does to scores and levels is not the player's progress.
bool LoadingScene::hasLedToGame() const {
    // A start that goes directly to another scene may never create the menu, so the flag stands in
    // for it.
    return app_.scenes.find(sceneName::menu) || (hasEnteredFirstScene_ && !app_.isLevelEditor);
}

void LoadingScene::saveData() {
    app_.print("SAVE DATA");
    if (hasLedToGame())
        preferences_.save();
}

void LoadingScene::addLoadingBar() {
    const Vec2 center = app_.screen.center() + Vec2{0, app_.screen.visible.height() / 4};
    barFill_.place(anchor::left, center - Vec2{fillWidth(app_.screen) / 2, 0});
    barFill_.add<Image>("assets/img/loadingBar1.png", barSize).setAnchor(anchor::left);
    add<Image>("assets/img/loadingBar2.png", barSize).setPosition(center);
}

void LoadingScene::startServices() {
    app_.adsModule.initAds();
    app_.audioModule.loadSharedSounds();
    // On the web this step is left out, and preferences_ is in the hands of portalStart_ as well.
    if (!app_.build.isWeb()) {
        preferences_.loadOrSeed();
        app_.myModule.levels.openDB();
    }
    startNotifications(app_);
    requestTrackingConsent(app_.platform, *this);
}

void LoadingScene::loading(Duration duration, Callback onFull) {
    // Without this, an earlier fill could go on changing the width and call its own onFull too.
    filling_.cancel();
    filling_ = barFill_.animate().to({.width = fillWidth(app_.screen)}, duration).call(std::move(onFull));
}

void LoadingScene::enterGame() {
    std::string_view next = sceneName::menu;
    // The flag is touched only when a first scene is named, and the exchange lets that scene be
    // entered once; later calls lead to the menu.
    if (!app_.options.firstScene.empty() && !std::exchange(hasEnteredFirstScene_, true)) {
        // What the menu would have done on the way there.
        app_.myModule.daily.beginDay();
        app_.myModule.chooseMode(app_.options.mode);
        next = app_.options.firstScene;
    }
    app_.scenes.gotoScene(next, Transition::fade(0ms));
}

void LoadingScene::enterDeveloperTool(std::string_view name) {
    // Set before the change of scene, so that the tool finds it from its start.
    app_.isLevelEditor = true;
    app_.scenes.gotoScene(name, Transition::fade(0ms));
}

// Runs while the members are still being initialised, before splash_ is bound, so it may only
// capture `this` and must not use splash_ outside the lambdas.
PortalStartActions LoadingScene::portalActions() {
    const auto enterWithBitmapFont = [this] {
        app_.isBitmapFont = true;
        enterGame();
    };
    return {.showSplash = [this](bool isShown) { splash_.setVisible(isShown); },
            .saveData = [this] { saveData(); },
            .onStart = [this, enterWithBitmapFont] { loading(webLoadingTime, enterWithBitmapFont); }};
}

} // namespace quarvel
