// What the frame and other scenes ask of a scene. A scene derives from its role beside Scene.
#pragma once

#include "app/play_clock.h"

namespace quarvel {

/// The role of the scene `game`.
class PlayScene {
public:
    virtual ~PlayScene() = default;

    virtual void saveBoard() = 0;
    virtual void manageTime(ClockState state) = 0;
};

/// The role of the scene `dosMil48`, whose game travels in the preference record.
class StateKeepingScene {
public:
    virtual ~StateKeepingScene() = default;

    /// Stops the scene's clock and writes its game into the scene variable `dosMil48`.
    virtual void getVariables() = 0;
    /// Starts the clock again after a suspension.
    virtual void resumeGame() = 0;
};

} // namespace quarvel
