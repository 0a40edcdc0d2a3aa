// What the tests of the screens share: the names of their buttons, and a play scene that only keeps count.
#pragma once

#include "app/scene_roles.h"
#include "app/sheets.h"
#include "support/test_game.h"

#include <cstdio>

namespace quarvel::test {

namespace button {
inline const Query back = frame(globalSheet, GlobalFrame::back);
inline const Query settings = frame(globalSheet, GlobalFrame::menuSettings);
inline const Query closePopup = frame(globalSheet, GlobalFrame::closePopup);
inline const Query daily = image("dailyBttn.png");
inline const Query help = image("playNextLevelBttn.png");
inline const Query playDaily = frame(calendarSheet, CalendarFrame::play);
inline const Query previousMonth = frame(calendarSheet, CalendarFrame::previousMonth);
inline const Query nextMonth = frame(calendarSheet, CalendarFrame::nextMonth);
inline const Query add = frame(bttnsSheet, ItemFrame::add);
inline const Query skip = frame(globalSheet, GlobalFrame::closeHeader);
} // namespace button

inline const Query solvedStar = frame(calendarSheet, CalendarFrame::solvedStar);

struct CountingPlayScene : Scene, PlayScene {
    using Scene::Scene;
    void saveBoard() override { ++saves; }
    void manageTime(ClockState /*state*/) override {}

    int saves = 0;
};

/// Has a CountingPlayScene in the place of `game` and of one of its earlier versions.
class ScreensGame : public TestGame {
public:
    explicit ScreensGame(GameSetup setup = {}) : TestGame(withCountingScenes(std::move(setup))) {}

    SceneVariables& variables() const { return app().sceneVariables; }
    MyModule& myModule() const { return app().myModule; }

    void visit(std::string_view name) {
        app().scenes.gotoScene(name);
        wait(100ms);
    }

private:
    static GameSetup withCountingScenes(GameSetup setup) {
        setup.extraScenes = {sceneEntry<CountingPlayScene>(sceneName::game),
                             sceneEntry<CountingPlayScene>(sceneName::gameConAvion)};
        return setup;
    }
};

/// The numbers of the gems in sight, from back to front.
inline std::vector<int> gemsShown(const TestGame& game) {
    std::vector<int> gems;
    for (const StageObject& object : game.objects()) {
        int gem = 0;
        if (std::sscanf(object.image.c_str(), "assets/img/gem%d.png", &gem) == 1)
            gems.push_back(gem);
    }
    return gems;
}

/// The tutorial's tiles that are shown as the next pair.
inline std::vector<StageObject> hintedTiles(const TestGame& game) {
    auto tiles = game.findAll(frame(numeros2Sheet));
    std::erase_if(tiles, [](const StageObject& tile) { return tile.frame < TileFrame::hinted(1); });
    return tiles;
}

/// Does what the tutorial asks for, `moves` times: it has nine pairs and one press of the add button.
inline void followTutorial(TestGame& game, int moves = 10) {
    for (int move = 0; move < moves; ++move) {
        game.wait(500ms);
        const auto pair = hintedTiles(game);
        if (pair.empty())
            game.tap(button::add);
        for (const StageObject& tile : pair)
            game.tap(tile.center());
        game.wait(1s);
    }
}

} // namespace quarvel::test
