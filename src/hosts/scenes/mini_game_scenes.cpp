#include "hosts/scenes/scene_tables.h"

namespace quarvel {

std::vector<SceneEntry> miniGameScenes() {
    return {
        // Their menu, and 2048.

        // The code game.
    };
}

} // namespace quarvel
