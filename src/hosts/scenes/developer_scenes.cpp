/*
 * Builds the table of scenes for making and testing levels, which allScenes puts after the
 * players' own and the mini-games.
 */
#include "hosts/scenes/scene_tables.h"

#include "devtools/creator/level_creator.h"
#include "devtools/editor/level_editor.h"
#include "devtools/exporter/level_exporter.h"
#include "devtools/test_scenes/espiral.h"
#include "devtools/test_scenes/hexagono.h"
#include "devtools/test_scenes/math_formulas.h"
#include "devtools/test_scenes/puzzles.h"
#include "no_incluir/gems/gem_scene.h"
#include "no_incluir/last/last_scene.h"
#include "no_incluir/plane/plane_scene.h"

namespace quarvel {

// Each entry ties a scene class to the name it is asked for by, and the two need not match:
// LevelExporter goes by deSQLaJSON and PlaneScene by gameConAvion. Renaming a class therefore
// leaves its scene name as it was. The list is built anew on each call.
std::vector<SceneEntry> developerScenes() {
    return {
        // The level tools.
        sceneEntry<LevelCreator>(sceneName::levelCreator),
        sceneEntry<EditorRatio2>(sceneName::editorRatio2),
        sceneEntry<EditorRatio>(sceneName::editorRatio),
        sceneEntry<LevelExporter>(sceneName::deSQLaJSON),

        // The test scenes.
        sceneEntry<MathFormulas>(sceneName::mathFormulas),
        sceneEntry<Espiral>(sceneName::espiral),
        sceneEntry<Hexagono>(sceneName::hexagono),
        sceneEntry<Puzzles>(sceneName::puzzles),

        // Earlier versions of the play scene.
        sceneEntry<PlaneScene>(sceneName::gameConAvion),
        sceneEntry<GemScene>(sceneName::gameSinBloqueados),
        sceneEntry<LastScene>(sceneName::originalIntocableGame),
    };
}

} // namespace quarvel
