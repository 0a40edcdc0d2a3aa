// The first scene of every run: it starts the shared services and fills a bar before the menu.
#pragma once

#include "app/start/portal_start.h"
#include "app/storage/preference_store.h"
#include "engine/scene.h"

namespace quarvel {

class Application;

class LoadingScene final : public Scene {
public:
    explicit LoadingScene(Application& app);

    void didShow() override;

    /// Whether the start has reached the game proper; until then there is no progress to save.
    bool hasLedToGame() const;
    /// Writes the preference record, from then on.
    void saveData();

private:
    void addLoadingBar();
    void startServices();
    /// Fills the bar from where it stands, then calls back.
    void loading(Duration duration, Callback onFull);
    void enterGame();
    void enterDeveloperTool(std::string_view name);
    PortalStartActions portalActions();

    Application& app_;
    PreferenceStore preferences_;
    PortalStart portalStart_{app_, preferences_, portalActions()};
    DisplayObject& splash_;
    Container& barFill_;
    Animation filling_;
    bool hasEnteredFirstScene_ = false;
};

} // namespace quarvel
