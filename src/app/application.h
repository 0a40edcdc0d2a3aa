// One run of the game: the services that all scenes share, and the events through which a host drives it.
#pragma once

#include "app/ads/ads_module.h"
#include "app/audio_module.h"
#include "app/launch_options.h"
#include "app/my_module.h"
#include "app/popups/loading_spinner.h"
#include "app/scene_entry.h"
#include "app/scene_names.h"
#include "app/scene_variables.h"
#include "engine/scene_manager.h"
#include "engine/signal.h"
#include "engine/stage.h"
#include "platform/notifications.h"
#include "platform/platform.h"
#include "platform/system.h"
#include "rules/random.h"

#include <memory>
#include <span>

namespace quarvel {

class PlayScene;

class Application {
public:
    /// The stage and the platform's services must outlive it. `sceneTable` holds every scene but
    /// `loadingScene`.
    Application(Stage& stage, Platform hostPlatform, LaunchOptions launchOptions,
                std::span<const SceneEntry> sceneTable);
    ~Application();

    // For the host, which gives touches and keys to the stage.

    void systemEvent(SystemEvent event);
    /// One that the player opened leads through the loading bar to the menu.
    void notification(const NotificationEvent& event);

    // For scenes.

    Language lang() const { return sceneVariables.indexLang; }
    void setLanguage(Language language);

    /// Shows or hides the spinner that blocks all touches while an ad is on its way.
    void manageLoadingSpinner(bool isShown) { spinner_.setShown(isShown); }

    /// Writes one line to the console.
    void print(std::string_view line) const { platform.system.print(line); }

    /// The scene `game` while it is the current one, else null.
    PlayScene* currentPlayScene() const;

    /// Writes what a suspension writes: the high scores, the daily record, the preferences and the board,
    /// in that order. Every change of scene, level won or lost and mini game ended writes it too, so that a
    /// process that is killed loses at most the moves made since.
    void saveProgress();

    Stage& stage;
    const ScreenMetrics& screen;
    const Platform platform;
    const BuildInfo& build;
    const LaunchOptions options;

    /// Whether a developer tool runs.
    bool isLevelEditor = false;
    /// Whether texts are drawn with the bitmap font, which has no Chinese, Japanese or Korean.
    bool isBitmapFont = false;
    /// Whether the game has sent the player to a share sheet or a rating dialog since the last resume.
    bool isSharingOrRating = false;

    rules::Random random;
    SceneVariables sceneVariables;
    Signal<Language> languageChanged;
    AudioModule audioModule;
    MyModule myModule;
    AdsModule adsModule;
    SceneManager scenes;

private:
    void showLoadingScene();
    void onKey(const Key& key);
    void saveScreenshot();
    void pauseAndSave(SystemEvent event);
    void resume();

    LoadingSpinner spinner_;
    Scope scope_;
    bool isSuspended_ = false;
};

} // namespace quarvel
