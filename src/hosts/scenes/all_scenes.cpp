/*
 * Joins the three scene tables into one list: player scenes first, then mini-games, then developer
 * scenes.
 */
#include "hosts/scenes/scene_tables.h"

namespace quarvel {

std::vector<SceneEntry> allScenes() {
    std::vector<SceneEntry> all;
    for (const auto& table : {playerScenes(), miniGameScenes(), developerScenes()})
        all.insert(all.end(), table.begin(), table.end());
    return all;
}

} // namespace quarvel
