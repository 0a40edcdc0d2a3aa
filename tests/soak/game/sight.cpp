/*
 * Answers what is shown and what can be hit by walking the live stage tree and asking the touch
 * system who would take a touch. The walk underlies the searches for buttons, answers and hinted
 * tiles. Nothing is cached, so results hold only until the stage changes.
 */
#include "soak/game/sight.h"

#include "app/application.h"
#include "app/popups/message_box.h"
#include "app/sheets.h"
#include "app/widgets/dim_layer.h"

namespace quarvel::soak {

void forEachShown(DisplayObject& object, const std::function<void(DisplayObject&)>& visit) {
    // A hidden object ends the walk for its whole branch.
    if (!object.isVisible() || object.alpha() <= 0)
        return;
    visit(object);
    if (auto* group = dynamic_cast<Group*>(&object)) {
        // Iterates over the live list, so the visitor must not add or remove children.
        for (const auto& child : group->children())
            forEachShown(*child, visit);
    }
}

bool isReachableAt(const DisplayObject& object, Vec2 position) {
    const Stage& stage = object.stage();
    const auto handlers = stage.touches().handlersAt(position);
    if (handlers.empty() || !stage.screen().visible.contains(position))
        return false;
    // The first handler may be a part deep inside the object, so its parents are climbed until the
    // object or the root is passed.
    const DisplayObject* taker = handlers.front().get();
    while (taker && taker != &object)
        taker = taker->parent();
    return taker != nullptr;
}

std::vector<TouchButton*> reachableButtons(Stage& stage) {
    std::vector<TouchButton*> buttons = shownIn<TouchButton>(stage.root());
    std::erase_if(buttons, [](const TouchButton* button) {
        // Only the centre counts: a button with a free edge but a covered middle is left out.
        return !isReachableAt(*button, button->stageBounds().center());
    });
    return buttons;
}

std::vector<Vec2> reachableAnswers(Application& app) {
    std::vector<Vec2> places;
    if (!app.myModule.messageBoxes.isAnyOpen())
        return places;
    for (MessageBox* box : shownIn<MessageBox>(app.stage.root())) {
        for (const Rectangle* area : shownIn<Rectangle>(*box)) {
            // The dim layer is left out because it is no answer.
            if (!dynamic_cast<const DimLayer*>(area) && isReachableAt(*area, area->toStage()))
                places.push_back(area->toStage());
        }
    }
    return places;
}

GameScene* playScene(Application& app) {
    // The cast also gives null when another kind of scene is current.
    return dynamic_cast<GameScene*>(app.scenes.current());
}

Vec2 placeOf(const GameScene& scene, rules::TileIndex index) {
    // Throws if the tile has no cell, so callers must pass a tile that is still on the board.
    return scene.play().screen.board.cellCenter(scene.play().state.level.board().cellOf(index).value());
}

bool isInSight(const GameScene& scene, rules::TileIndex index) {
    // The window is taken slightly smaller, so a place right on its edge counts as out of sight.
    return scene.play().screen.board.stageBounds().grown(-2).contains(placeOf(scene, index));
}

std::vector<Vec2> hintedTiles(DisplayObject& root) {
    std::vector<Vec2> places;
    for (BoardView* view : shownIn<BoardView>(root)) {
        for (const Image* image : shownIn<Image>(*view)) {
            // Frame numbers are only comparable within the tile sheets, so images of the global
            // sheet are passed over.
            if (image->sheet() && image->sheet() != &globalSheet && image->frame() >= TileFrame::hinted(1))
                places.push_back(image->toStage());
        }
    }
    return places;
}

} // namespace quarvel::soak
