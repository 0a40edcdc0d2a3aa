/*
 * Waits for the game to settle by looking at it again and again, and reports a fault only if it is
 * still there when the longest animation must be over.
 */
#include "soak/checks/checks.h"
#include "soak/game/recorded_game.h"
#include "soak/game/sight.h"

namespace quarvel::soak {
namespace {

/// The game over takes 6 s, and added tiles grow in one after the other.
Duration longestAnimation(Application& app) {
    const GameScene* scene = playScene(app);
    // With 100 live tiles this gives 17 s, and outside a game scene 15 s.
    return 15s + 20ms * (scene ? scene->play().state.level.board().liveCount() : 0);
}

Fault checkNow(RecordedGame& game) {
    Application& app = game.app();
    if (app.scenes.isChanging() || app.scenes.currentName() == sceneName::loadingScene)
        return "the change of scene does not end";
    // The view goes first, because the input check taps the game and may set off new animations.
    if (Fault fault = checkView(app))
        return "View: " + *fault;
    if (Fault fault = checkInput(game))
        return "Input: " + *fault;
    return std::nullopt;
}

} // namespace

Fault checkAtRest(RecordedGame& game) {
    game.send("resume");
    Duration waited{};
    // The pauses grow by half, 400, 600, 900 ms and so on, so a quick game is passed early and a
    // slow one is not probed too often.
    for (Duration pause = 400ms;; pause *= 1.5) {
        game.wait(pause);
        waited += pause;
        // After an exit there is no scene left to look at.
        if (game.native().hasExited())
            return std::nullopt;
        const Fault fault = checkNow(game);
        if (!fault)
            return std::nullopt;
        if (waited > longestAnimation(game.app()))
            return *fault + " (scene " + game.app().scenes.currentName() + ")";
    }
}

} // namespace quarvel::soak
