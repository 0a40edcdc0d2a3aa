// The last play scene before `game`, which still saves its boards in the table form.
#pragma once

#include "board/game_scene.h"

namespace quarvel {

/// The scene "no_incluir/Original_Intocable_game" ("the untouchable original").
class LastScene : public GameScene {
public:
    explicit LastScene(Application& app);
};

} // namespace quarvel
