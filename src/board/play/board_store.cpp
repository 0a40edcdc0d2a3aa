/*
 * Turns a running level into a text record and back, under a file name chosen by mode. A missing
 * file and an unreadable one both come back as no board, so the caller has no error to handle.
 */
#include "board/play/board_store.h"

#include "app/application.h"
#include "platform/calendar.h"

namespace quarvel {

std::optional<rules::SavedBoard> BoardStore::load(rules::Mode mode) const {
    SaveFiles& saves = app_.myModule.saves;
    const std::optional<std::string> json = saves.loadTable(boardFile(mode));
    if (!json)
        return std::nullopt;
    auto saved = format_.read(*json, mode);
    if (saved)
        return *std::move(saved);
    saves.keepDamaged(boardFile(mode), saved.error());
    return std::nullopt;
}

void BoardStore::save(const RunningLevel& level) const {
    SaveFiles& saves = app_.myModule.saves;
    const rules::LevelProgress progress = level.progress();
    // Tested before the checks for an ended or empty level, so an outdated daily board is cleared
    // in those cases too. A level without a date never expires.
    const bool hasDayPassed = progress.dateToPlay && *progress.dateToPlay != app_.platform.calendar.today();
    if (level.mode() == rules::Mode::daily && hasDayPassed) {
        saves.clearBoard(level.mode());
        return;
    }
    if (!level.isRunning() || level.board().liveCount() == 0)
        return;
    if (const auto record = format_.write(level.board(), level.mode(), progress))
        saves.saveTable(boardFile(level.mode()), rules::writeSavedBoard(*record));
}

} // namespace quarvel
