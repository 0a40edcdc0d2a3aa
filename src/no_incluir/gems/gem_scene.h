// The second play scene, which has the gems and the win banner but no locked tiles yet.
#pragma once

#include "no_incluir/early/early_scene.h"

namespace quarvel {

/// The scene "no_incluir/Copy of game_sin bloqueados" ("without locked ones").
class GemScene : public EarlyScene {
public:
    explicit GemScene(Application& app);
};

} // namespace quarvel
