// The frame around three tiny scenes, so that its tests depend on no real screen.
#pragma once

#include "app/scene_roles.h"
#include "support/test_game.h"

namespace quarvel::test {

// Prints \"menu: back\" just when clearPopup() returns false, so a test can tell a back press that
// closed a popup from one that reached the menu.
struct FakeMenu : Scene {
    explicit FakeMenu(Application& app) : Scene(app.stage), app(app) { app.myModule.daily.beginDay(); }
    void onBackListener() override {
        if (!app.myModule.clearPopup())
            app.print("menu: back");
    }

    Application& app;
};

/// Says on the console what the frame asks of it.
struct FakePlayScene : Scene, PlayScene {
    explicit FakePlayScene(Application& app) : Scene(app.stage), app(app) {}
    // Writes the string as it stands to the file of the current mode. `board` is public, so a test
    // can change what gets saved.
    void saveBoard() override { app.myModule.saves.saveTable(boardFile(app.myModule.mode), board); }
    // Passes the state on after printing it, so the real play clock still stops and starts.
    void manageTime(ClockState state) override {
        app.print(state == ClockState::pause ? "game: pause" : "game: resume");
        app.myModule.playClock.manageTime(state);
    }

    Application& app;
    std::string board = R"({"strLevel":"19"})";
};

// Leaves a fixed text in the scene variables and counts the resumes, which lets a test check both
// directions of the state keeping without a real game.
struct Fake2048 : Scene, StateKeepingScene {
    explicit Fake2048(Application& app) : Scene(app.stage), app(app) {}
    void getVariables() override { app.sceneVariables.dosMil48 = "running game"; }
    void resumeGame() override { ++resumes; }

    Application& app;
    int resumes = 0;
};

class FrameGame : public TestGame {
public:
    explicit FrameGame(GameSetup setup = {}) : TestGame(withFakeScenes(std::move(setup))) {}

    MyModule& myModule() const { return app().myModule; }
    SceneVariables& variables() const { return app().sceneVariables; }
    bool seesSpinner() const { return sees(image("loading2.png")); }

    /// The console lines that `action` writes.
    template <typename Action>
    std::vector<std::string> printedBy(Action action) {
        // Remembers the length of the console and returns copies of the lines past it. The action
        // must not shorten the console, or the start would lie beyond its end.
        const auto before = static_cast<std::ptrdiff_t>(console().size());
        action();
        return {console().begin() + before, console().end()};
    }

private:
    // Static, because it runs before the TestGame base is constructed. It replaces extraScenes, so
    // scenes that a caller put there are lost; its other settings are kept.
    static GameSetup withFakeScenes(GameSetup setup) {
        setup.extraScenes = {
            sceneEntry<FakeMenu>(sceneName::menu), sceneEntry<FakePlayScene>(sceneName::game),
            sceneEntry<Fake2048>(sceneName::dosMil48), sceneEntry<Scene>(sceneName::levelCreator),
            sceneEntry<Scene>(sceneName::editorRatio2)};
        return setup;
    }
};

} // namespace quarvel::test
