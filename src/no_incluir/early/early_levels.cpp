/*
 * Adapts the game's level rules and boards to scenes that know only digits and gems. The rules
 * start as those of `gameLevelRules()`, and what is not replaced here stays in force.
 */
#include "no_incluir/early/early_levels.h"

#include "app/storage/created_level.h"
#include "no_incluir/shared/table_record.h"
#include "rules/search.h"

namespace quarvel {
namespace {

// The words name Daily, but the level goes to Dynamic's table.
void offerAsDailyLevel(Application& app) {
    offerCreatedLevel(
        app, {.question = {"Daily level solved", "You want to save this level to Daily mode?", {"YES", "NO"}},
              .table = rules::Mode::dynamic,
              .failure = "Hubo error a intentar guradar el level en la db."});
}

} // namespace

LevelRules earlyLevelRules(Application& app) {
    LevelRules level = gameLevelRules(app);
    level.itemSupply = ItemSupply::counted;
    level.hintCost = [] { return 1; };
    level.isLost = isEarlyLevelLost;
    level.countsWin = [](rules::Mode) { return true; };
    level.offerCreatedLevel = [&app] { offerAsDailyLevel(app); };
    return level;
}

rules::Board withDigitsAndGemsOnly(rules::Board board) {
    for (const rules::TileIndex index : board.tileIndices()) {
        // `tile` is a copy, so the changes count only after `setTile()`. Both checks run on it,
        // and unlocking leaves the symbol alone.
        rules::Tile tile = board.tile(index);
        if (tile.isGoal())
            tile.symbol = rules::gemLetter;
        if (tile.isLocked())
            tile.state = rules::TileState::live;
        board.setTile(index, tile);
    }
    return board;
}

// A daily board without gems can be cleared without being won. That is no loss either.
bool isEarlyLevelLost(const rules::Board& board, rules::Mode mode, int adds) {
    // The search for a move comes last, so it is skipped for Dynamic and for an empty board.
    if (mode == rules::Mode::dynamic || board.liveCount() == 0 || rules::checkForSolution(board))
        return false;
    // A Daily board with three adds left is still lost if it has no digits and no move.
    return adds <= 0 || (mode == rules::Mode::daily && board.digitCount() == 0);
}

rules::Result<std::optional<rules::SavedBoard>> readEarlyRecord(std::string_view json) {
    auto saved = readTableRecord(json);
    // A failed read and a record without a board both pass through unchanged.
    if (saved && *saved)
        (*saved)->board = withDigitsAndGemsOnly(std::move((*saved)->board));
    return saved;
}

} // namespace quarvel
