/*
 * Supplies the rules by which the main game deals, loses and wins its levels, as callbacks bound
 * to the application. Levels arrive as text codes, from the stored set or the level editor, and
 * are parsed into boards; a failure comes back as an error value.
 */
#include "board/play/level_rules.h"

#include "app/application.h"
#include "app/storage/created_level.h"
#include "rules/outcome.h"

#include <fmt/core.h>

namespace quarvel {
namespace {

void startAfresh(Application& app, rules::Mode mode) {
    app.sceneVariables.adds = cantAddsDefault;
    app.sceneVariables.hints = hintsPerBoard;
    app.myModule.progress.levelScore[mode] = 0;
}

bool isLost(const rules::Board& board, rules::Mode mode, int adds) {
    return rules::standing(board, mode, adds) == rules::Standing::gameOver;
}

} // namespace

// The callbacks keep a reference to the application, which must outlive them. The item supply is
// settled once, here, whereas the hint cost and the counting of wins read the editor flag at each
// call.
LevelRules gameLevelRules(Application& app) {
    return {
        .deal = [&app](rules::Mode mode,
                       int number) { return readLevel(app, mode, rules::levelId(mode, number)); },
        .startAfresh = [&app](rules::Mode mode, Build) { startAfresh(app, mode); },
        .itemSupply = app.build.hasFreeItems() ? ItemSupply::free : ItemSupply::counted,
        .hintCost = [&app] { return app.isLevelEditor ? 0 : 1; },
        .isLost = isLost,
        .countsWin = [&app](rules::Mode mode) { return !app.isLevelEditor || mode != rules::Mode::dynamic; },
        .recordDailyWin = [&app] { app.myModule.daily.addWin(); },
        .offerCreatedLevel = [&app] { winCreatedLevel(app); },
    };
}

rules::Result<rules::Board> readLevel(Application& app, rules::Mode mode, int id) {
    // The editor's level is used whatever the mode and id, which then serve the error text alone.
    const rules::Result<std::string> levelCode =
        app.isLevelEditor ? app.myModule.levelCreated : app.myModule.levels.levelCode(mode, id);
    rules::Result<rules::Board> board =
        levelCode ? rules::Board::fromLevelCode(*levelCode) : rules::Error{levelCode.error()};
    if (!board)
        return rules::Error{fmt::format("mode {}, id {}: {}", rules::modeNumber(mode), id, board.error())};
    return board;
}

} // namespace quarvel
