#include "hosts/scenes/scene_tables.h"

namespace quarvel {

std::vector<SceneEntry> playerScenes() {
    return {
        // The play scene.

        // The menu and what it leads to.

        // Learning the game.
    };
}

} // namespace quarvel
