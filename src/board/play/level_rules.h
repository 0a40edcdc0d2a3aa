// How a play scene deals its levels, and what winning and losing them means.
#pragma once

#include "engine/timeline.h"
#include "rules/board.h"
#include "rules/mode.h"

#include <functional>

namespace quarvel {

class Application;

/// Why a board is built.
enum class Build {
    entry, ///< The mode's saved board, or else its current level.
    next,
    restart,
};

enum class ItemSupply {
    counted, ///< What runs out is refilled by a video.
    free,    ///< Hints are unlimited, and every board comes with new bombs and swaps.
};

struct LevelRules {
    /// The board that a level starts with.
    std::function<rules::Result<rules::Board>(rules::Mode mode, int levelNumber)> deal;
    /// Sets the adds, the hints and the level's points for a board that has been dealt.
    std::function<void(rules::Mode mode, Build build)> startAfresh;
    ItemSupply itemSupply = ItemSupply::counted;
    std::function<int()> hintCost;

    /// For a level that is not won, with `adds` uses of add numbers left.
    std::function<bool(const rules::Board& board, rules::Mode mode, int adds)> isLost;
    /// A win that does not count leaves the player's progress alone, and ends in `offerCreatedLevel`.
    std::function<bool(rules::Mode mode)> countsWin;
    Callback recordDailyWin;
    /// Ends a developer's trial of a level that they have made.
    Callback offerCreatedLevel;
};

LevelRules gameLevelRules(Application& app);

/// The mode's stored board with this id, or else the developer's own while a level tool runs. An error names
/// the mode, the id and the reason.
rules::Result<rules::Board> readLevel(Application& app, rules::Mode mode, int id);

} // namespace quarvel
