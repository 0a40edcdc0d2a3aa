// Looks for a pair when an action has been shown or a hint is asked for, and tells the player the result.
#pragma once

#include "board/play/level_ending.h"

namespace quarvel {

class MoveSearch {
public:
    MoveSearch(const PlayContext& play, LevelEnding& ending) : play_(play), ending_(ending) {}

    /// Ends the playback of an action that left the level as `outcome` says. Playbacks can overlap, so the
    /// level may have been decided since, by a later action that will show it.
    void conclude(LevelOutcome outcome);
    /// Uses up a hint if there is a pair to show. Like every search, it ends a level that is stuck for good.
    void showHint();

private:
    std::optional<rules::Pair> checkForSolution();
    void offerBreak() const;

    PlayContext play_;
    LevelEnding& ending_;
};

} // namespace quarvel
