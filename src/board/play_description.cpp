#include "board/play_description.h"

#include "app/application.h"

#include <fmt/core.h>

namespace quarvel {
namespace {

rules::Result<rules::Board> dealLevel(Application& app, rules::Mode mode, int levelNumber) {
    const int id = rules::levelId(mode, levelNumber);
    const rules::Result<std::string> levelCode =
        app.isLevelEditor ? app.myModule.levelCreated : app.myModule.levels.levelCode(mode, id);
    rules::Result<rules::Board> board =
        levelCode ? rules::Board::fromLevelCode(*levelCode) : rules::Error{levelCode.error()};
    if (!board)
        return rules::Error{fmt::format("mode {}, id {}: {}", rules::modeNumber(mode), id, board.error())};
    return board;
}

std::optional<rules::SavedBoard> writeRecord(const rules::Board& board, rules::Mode mode,
                                             const rules::LevelProgress& progress) {
    if (!rules::isWorthSaving(board, mode, progress))
        return std::nullopt;
    return rules::makeSavedBoard(board, mode, progress);
}

} // namespace

PlayDescription describeGame(Application& app) {
    return {
        .layout = PlayLayout::on(app.screen),
        .look = gameLook(app),
        .dealLevel = [&app](rules::Mode mode, int levelNumber) { return dealLevel(app, mode, levelNumber); },
        .record = {.write = writeRecord, .read = rules::readSavedBoard},
        .manageTime = [&app](ClockState state) { app.myModule.playClock.manageTime(state); },
    };
}

} // namespace quarvel
