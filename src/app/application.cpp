#include "app/application.h"

#include "app/color_module.h"
#include "app/scene_roles.h"
#include "app/start/loading_scene.h"
#include "app/start/platform_setup.h"
#include "app/texts/language.h"
#include "engine/image.h"
#include "engine/typesetter.h"
#include "platform/calendar.h"
#include "platform/files.h"

#include <utility>

namespace quarvel {
namespace {

constexpr Size backgroundSize{1536, 2048};

/// Returns the group in which the scenes go in front of it.
Group& addBackground(Stage& stage) {
    stage.setBackground(colorModule::textBrownShadow);
    stage.root().add<Image>(config::backgroundFile, backgroundSize).setPosition(stage.screen().center());
    return stage.root();
}

} // namespace

Application::Application(Stage& stage, Platform hostPlatform, LaunchOptions launchOptions,
                         std::span<const SceneEntry> sceneTable)
    : stage(stage), screen(stage.screen()), platform(std::move(hostPlatform)), build(platform.build),
      options(std::move(launchOptions)),
      random(options.seed.value_or(static_cast<std::uint64_t>(platform.calendar.now().count()))),
      audioModule(platform.audio, sceneVariables), myModule(*this), adsModule(*this),
      scenes(addBackground(stage)), spinner_(stage), scope_(stage.timeline()) {
    const auto define = [this](SceneEntry entry) {
        scenes.define(std::string(entry.name),
                      [this, entry](Group& layer) -> Scene& { return entry.addTo(layer, *this); });
    };
    define(sceneEntry<LoadingScene>(sceneName::loadingScene));
    for (const SceneEntry& entry : sceneTable)
        define(entry);

    preparePlatform(platform, scope_);
    stage.keys().listen(scope_, [this](const Key& key) { onKey(key); });
    // The screen that is left has put its state in order by now, and is still the current one.
    scenes.leaving().listen(scope_, [this] { saveProgress(); });
    myModule.saves.failed.listen(scope_, [this] {
        const TitledText& notice = language::saveFailed[lang()];
        myModule.muestraPopup({notice.title, notice.text});
    });
}

// Scenes hold references to the services, so they go first.
Application::~Application() {
    stage.clear();
}

void Application::systemEvent(SystemEvent event) {
    switch (event) {
    case SystemEvent::applicationStart:
        if (options.notification)
            notification(*options.notification);
        else
            showLoadingScene();
        break;
    case SystemEvent::applicationSuspend:
    case SystemEvent::applicationExit: pauseAndSave(event); break;
    case SystemEvent::applicationResume: resume(); break;
    }
}

// Whatever state a system gives the notification of a launch, the game has to start.
void Application::notification(const NotificationEvent& event) {
    const bool isLaunch = scenes.currentName().empty();
    if (event.applicationState == NotificationEvent::State::inactive || isLaunch)
        showLoadingScene();
}

void Application::setLanguage(Language language) {
    sceneVariables.indexLang = language;
    stage.typesetter().setLanguage(langCode[language]);
    languageChanged.emit(language);
}

PlayScene* Application::currentPlayScene() const {
    return scenes.currentName() == sceneName::game ? scenes.findAs<PlayScene>(sceneName::game) : nullptr;
}

void Application::showLoadingScene() {
    scenes.gotoScene(sceneName::loadingScene, Transition::crossFade(0ms));
}

void Application::onKey(const Key& key) {
    if (isLevelEditor || key.phase != KeyPhase::down)
        return;
    if (key.name == "back" && !build.isWeb() && scenes.current()) {
        // A video that a button has asked for covers everything until it is over, as the system gives it the
        // key; behind its spinner the key would pause the board, and the reward would resume the clock.
        if (spinner_.isShown() || adsModule.isVideoUnderWay())
            return;
        // The rate popup lies above the scene, which it covers.
        if (myModule.rating.takeBackKey())
            return;
        // It would start a second action beside the one that a button has started.
        if (scenes.current()->isAwaitingAction())
            return;
        // The key may open a panel over a button that is being held.
        stage.interruptTouch();
        scenes.current()->onBackListener();
    } else if (key.name == "f" && build.isSimulator) {
        saveScreenshot();
    }
}

void Application::saveScreenshot() {
    const std::string name = "Screenshot_" + std::to_string(platform.calendar.now().count()) + ".png";
    myModule.saves.writeFile(Folder::documents, name,
                             encodePng(stage.capture(screen.visible, colors::transparent)));
}

void Application::pauseAndSave(SystemEvent event) {
    print("PAUSANDO O CERRANDO");
    const bool isSuspension = event == SystemEvent::applicationSuspend;
    isSuspended_ = isSuspended_ || isSuspension;
    if (!build.isWeb()) {
        platform.audio.pause();
        myModule.levels.close();
        myModule.endGameAnalyticsSession();
    }

    saveProgress();
    // The system may end a suspended game unwarned, and an exiting one ends once this returns.
    myModule.saves.awaitSaves();
    if (PlayScene* game = currentPlayScene(); game && isSuspension)
        game->manageTime(ClockState::pause);
}

// Only while the play scene is current are its board and the mode's high scores those of the player's game.
void Application::saveProgress() {
    const SaveFiles::Batch batch = myModule.saves.batch();
    PlayScene* game = currentPlayScene();
    if (game)
        myModule.highScores.save();
    // A level that a developer has solved on trial is not the day's challenge.
    if (!isLevelEditor)
        myModule.daily.save();
    auto* loadingScene = scenes.findAs<LoadingScene>(sceneName::loadingScene);
    if (loadingScene && loadingScene->hasLedToGame())
        loadingScene->saveData();
    if (game)
        game->saveBoard();
}

void Application::resume() {
    if (!build.isWeb())
        platform.audio.resume();
    if (std::exchange(isSuspended_, false)) {
        if (!build.isWeb() && !myModule.levels.isOpen()) {
            print("ABRIENDO LA DB LUEGO DE ESTAR RESUMIDA");
            myModule.levels.openDB();
        }
        auto* dosMil48 = scenes.findAs<StateKeepingScene>(sceneName::dosMil48);
        if (dosMil48 && scenes.currentName() == sceneName::dosMil48)
            dosMil48->resumeGame();
    }
    if (PlayScene* game = currentPlayScene())
        game->manageTime(ClockState::resume);
    myModule.startGameAnalyticsSession();
    isSharingOrRating = false;
}

} // namespace quarvel
