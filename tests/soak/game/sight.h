// What a player could see and reach on the stage right now.
#pragma once

#include "app/widgets/touch_button.h"
#include "board/game_scene.h"

#include <vector>

namespace quarvel::soak {

/// Calls `visit` for the object and all below it that are visible at an alpha above 0.
void forEachShown(DisplayObject& object, const std::function<void(DisplayObject&)>& visit);

/// The shown objects of a type, from back to front.
template <typename T>
std::vector<T*> shownIn(DisplayObject& root) {
    std::vector<T*> found;
    forEachShown(root, [&](DisplayObject& object) {
        if (auto* match = dynamic_cast<T*>(&object))
            found.push_back(match);
    });
    return found;
}

/// Whether a touch at `position` is on the screen, and offered first to `object` or to something in it.
bool isReachableAt(const DisplayObject& object, Vec2 position);

/// The buttons that nothing covers, active or not.
std::vector<TouchButton*> reachableButtons(Stage& stage);

/// The places of the answers of a message box that nothing covers; they are texts rather than buttons.
std::vector<Vec2> reachableAnswers(Application& app);

/// The current scene, if it is the play scene or one of its earlier versions.
GameScene* playScene(Application& app);

/// Where the tile's cell lies once the rows are at rest.
Vec2 placeOf(const GameScene& scene, rules::TileIndex index);
/// Whether that place lies in the board's window.
bool isInSight(const GameScene& scene, rules::TileIndex index);

/// The places of the hinted tiles on any board, scrolled into sight or not.
std::vector<Vec2> hintedTiles(DisplayObject& root);

} // namespace quarvel::soak
