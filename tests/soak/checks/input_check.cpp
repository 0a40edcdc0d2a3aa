/*
 * Proves that the player can go on, by looking at what a finger could reach and then trying it.
 * checkInput first accepts dialogs, reachable answers and scenes without buttons, then hands a
 * game scene to checkPlayScene and judges other scenes by their buttons, hinted tiles or 2048
 * grid. The probes send real touches and so may change the game, which is why anything that
 * compares the stage with the rules should run before them.
 */
#include "board/overlays/item_tip.h"
#include "minigames/game_2048/dos_mil_48.h"
#include "minigames/game_2048/grid_view.h"
#include "soak/checks/checks.h"
#include "soak/game/recorded_game.h"
#include "soak/game/sight.h"

#include <fmt/core.h>

#include <algorithm>

namespace quarvel::soak {
namespace {

/// These only show something, or follow a finger without any button.
bool hasNoButtons(std::string_view scene) {
    return scene == sceneName::mathFormulas || scene == sceneName::espiral || scene == sceneName::hexagono ||
           scene == sceneName::puzzles || scene == sceneName::deSQLaJSON;
}

Fault checkButtonsWake(const std::vector<TouchButton*>& buttons) {
    for (const TouchButton* button : buttons) {
        const Vec2 place = button->stageBounds().center();
        if (!button->isActive())
            return fmt::format("the button at {:.0f} {:.0f} stays inactive", place.x, place.y);
    }
    return std::nullopt;
}

/// A live tile must answer a tap: by its selection, a move or a refusal.
Fault probeBoard(RecordedGame& game, const GameScene& scene) {
    const PlayState& state = scene.play().state;
    // Reached only when no button outside the bars is active, so an ended level leaves the player
    // stuck.
    if (!state.level.isRunning())
        return "the level has ended, and nothing leads on from it";
    if (!state.canTouch())
        return "the board stays closed to touches";
    const rules::Board& board = state.level.board();
    for (const rules::TileIndex index : board.tileIndices()) {
        // Tiles scrolled out of sight or covered could not answer, so they are passed over. The
        // first one left is tapped and decides the result; if none is left, there is no fault.
        if (!board.isPlayable(index) || !isInSight(scene, index) ||
            !isReachableAt(scene.play().screen.board, placeOf(scene, index)))
            continue;
        const auto selected = scene.play().marks.selected();
        game.tap(placeOf(scene, index));
        // A tap that completes a pair may leave the selection looking as before, but then the tile
        // is no longer playable.
        const bool hasAnswered = scene.play().marks.selected() != selected || !board.isPlayable(index);
        return hasAnswered ? Fault() : fmt::format("tile {} does not answer a tap", index);
    }
    return std::nullopt;
}

/// The tip lets touches through to two tiles only, which may be selected already.
Fault probeTip(RecordedGame& game, const GameScene& scene) {
    constexpr rules::TileIndex firstLitTile = 41;
    const auto selected = scene.play().marks.selected();
    game.tap(placeOf(scene, firstLitTile));
    // Either change will do: a tile not yet selected becomes so, and one that was selected loses
    // its mark.
    return scene.play().marks.selected() != selected ? Fault()
                                                     : "the tile under the tip does not answer a tap";
}

/// A grid that is not stuck moves in one of the four directions.
Fault probeGrid(RecordedGame& game, const DosMil48& scene, Vec2 center) {
    const int moves = scene.game().playMoves();
    // Swipes left, up, right and down until the count of moves changes. A direction in which
    // nothing can move leaves the count as it was, and the next is tried.
    for (const Vec2 travel : {Vec2{-40, 0}, Vec2{0, -40}, Vec2{40, 0}, Vec2{0, 40}}) {
        game.touch("down", center);
        game.touch("move", center + travel);
        game.touch("up", center + travel);
        if (scene.game().playMoves() != moves)
            return std::nullopt;
    }
    return "the grid takes no swipe";
}

bool isUncovered(const DisplayObject& object, Vec2 place) {
    // A place where nothing handles touches counts as uncovered, since a board closed to touches
    // is reported more exactly by probeBoard.
    return object.stage().touches().handlersAt(place).empty() || isReachableAt(object, place);
}

Fault checkPlayScene(RecordedGame& game, GameScene& scene, const std::vector<TouchButton*>& buttons) {
    const PlayScreen& screen = scene.play().screen;
    // The buttons of the two bars are there during play anyway, so only an active button
    // elsewhere, as on a popup, shows a way on.
    const auto leadsOn = [&](const TouchButton* button) {
        const Vec2 place = button->stageBounds().center();
        return button->isActive() && !isReachableAt(screen.topBar, place) &&
               !isReachableAt(screen.itemBar, place);
    };
    if (std::any_of(buttons.begin(), buttons.end(), leadsOn))
        return scene.play().state.level.isRunning() ? checkButtonsWake(buttons) : std::nullopt;
    // The tip is handled before the test for a covered board, because it lets through only some
    // touches and would otherwise look like a cover.
    if (!shownIn<ItemTip>(game.app().stage.root()).empty())
        return probeTip(game, scene);
    if (!isUncovered(screen.board, screen.board.stageBounds().center()))
        return "the board stays covered by something without a button";
    if (Fault fault = checkButtonsWake(buttons))
        return fault;
    return probeBoard(game, scene);
}

/// The tutorial has no button until its end, but shows what to tap.
bool asksForTile(Scene& scene) {
    const auto boards = shownIn<BoardView>(scene);
    // The center must be reachable too: hints beneath a cover would be of no use to the player.
    return !boards.empty() && isReachableAt(*boards[0], boards[0]->stageBounds().center()) &&
           !hintedTiles(scene).empty();
}

} // namespace

Fault checkInput(RecordedGame& game) {
    Application& app = game.app();
    const std::vector<TouchButton*> buttons = reachableButtons(app.stage);
    if (game.native().dialogs().current() || !reachableAnswers(app).empty() ||
        hasNoButtons(app.scenes.currentName()))
        return std::nullopt;
    if (GameScene* scene = playScene(app))
        return checkPlayScene(game, *scene, buttons);

    Scene& current = *app.scenes.current();
    if (buttons.empty() && !asksForTile(current))
        return "there is nothing to press";
    if (Fault fault = checkButtonsWake(buttons))
        return fault;
    if (const auto* scene = dynamic_cast<const DosMil48*>(&current)) {
        const Vec2 center = shownIn<GridView>(current).at(0)->toStage();
        // A finished or covered grid takes no swipe and is left alone.
        if (!scene->game().isWon() && !scene->game().isLost() && isReachableAt(current, center))
            return probeGrid(game, *scene, center);
    }
    return std::nullopt;
}

} // namespace quarvel::soak
