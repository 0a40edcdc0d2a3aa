/*
 * Builds the table of mini-game scenes, which allScenes puts between the players' scenes and the
 * developers'.
 */
#include "hosts/scenes/scene_tables.h"

#include "app/scene_names.h"
#include "minigames/game_2048/dos_mil_48.h"
#include "minigames/mini_scene.h"
#include "minigames/secret_code/how_to_secret.h"
#include "minigames/secret_code/secret_code.h"

namespace quarvel {

// HowToSecret has an entry of its own beside SecretCode, so it can be opened by name.
std::vector<SceneEntry> miniGameScenes() {
    return {
        sceneEntry<MiniScene>(sceneName::miniScene),
        sceneEntry<DosMil48>(sceneName::dosMil48),
        sceneEntry<SecretCode>(sceneName::secretCode),
        sceneEntry<HowToSecret>(sceneName::howToSecret),
    };
}

} // namespace quarvel
