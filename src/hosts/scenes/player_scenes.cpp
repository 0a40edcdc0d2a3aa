/*
 * Builds the table of the main game's scenes, which allScenes puts first in the whole list.
 */
#include "hosts/scenes/scene_tables.h"

#include "board/game_scene.h"
#include "screens/daily/daily_scene.h"
#include "screens/help/help_scene.h"
#include "screens/menu/menu.h"
#include "screens/scores/score_scene.h"
#include "screens/skins/skin_scene.h"
#include "screens/tutorial/tutorial.h"

namespace quarvel {

// A scene missing here, and from the other two tables, is missing from allScenes too, since
// nothing is registered anywhere else in that list.
std::vector<SceneEntry> playerScenes() {
    return {
        // The play scene.
        sceneEntry<GameScene>(sceneName::game),

        // The menu and what it leads to.
        sceneEntry<Menu>(sceneName::menu),
        sceneEntry<DailyScene>(sceneName::dailyScene),
        sceneEntry<ScoreScene>(sceneName::scoreScene),
        sceneEntry<SkinScene>(sceneName::skinScene),

        // Learning the game.
        sceneEntry<Tutorial>(sceneName::tutorial),
        sceneEntry<HelpScene>(sceneName::helpScene),
    };
}

} // namespace quarvel
