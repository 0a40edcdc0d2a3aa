// What the play scene shows between a cleared board and the next level.
#pragma once

#include "engine/group.h"
#include "rules/mode.h"

namespace quarvel {

struct ClearedLevel {
    rules::Mode mode = rules::Mode::classic;
    int nextLevelNumber = 0;
    int score = 0;
};

/// Lies at the origin, and shows nothing until it plays.
class WinSequence : public Group {
public:
    using Group::Group;

    /// Ends by calling `buildNextLevel`, or by leaving the scene.
    virtual void play(const ClearedLevel& level, Callback buildNextLevel) = 0;
};

} // namespace quarvel
