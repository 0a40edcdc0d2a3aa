// Levels before locked tiles: boards of digits and gems, their records, and when they are lost.
#pragma once

#include "board/play/level_rules.h"
#include "rules/saved_board.h"

namespace quarvel {

LevelRules earlyLevelRules(Application& app);

/// A later board as these scenes play it: a locked tile is its hidden digit, and a fruit is a gem.
rules::Board withDigitsAndGemsOnly(rules::Board board);

/// Daily is lost when only gems are left. Dynamic is never lost.
bool isEarlyLevelLost(const rules::Board& board, rules::Mode mode, int adds);

/// A record in the table form, with its board reduced to digits and gems.
rules::Result<std::optional<rules::SavedBoard>> readEarlyRecord(std::string_view json);

} // namespace quarvel
