// The one list of all scenes but `loadingScene`, which is the application's own. A scene is one line:
//     sceneEntry<MenuScene>(sceneName::menu),
#pragma once

#include "app/scene_entry.h"
#include "app/scene_names.h"

#include <vector>

namespace quarvel {

std::vector<SceneEntry> playerScenes();
std::vector<SceneEntry> miniGameScenes();
std::vector<SceneEntry> developerScenes();

/// The three together.
std::vector<SceneEntry> allScenes();

} // namespace quarvel
