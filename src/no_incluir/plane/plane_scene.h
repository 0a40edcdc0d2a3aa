// The earliest play scene, in which a plane flies from each cleared board to the next.
#pragma once

#include "no_incluir/early/early_scene.h"

namespace quarvel {

/// The scene "no_incluir/Copy of game_con avion" ("with the plane").
class PlaneScene : public EarlyScene {
public:
    explicit PlaneScene(Application& app);

protected:
    /// Also after a game is lost.
    bool takesBackKey() const override { return true; }
};

} // namespace quarvel
