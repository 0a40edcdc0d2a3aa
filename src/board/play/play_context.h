// What every controller of the play scene works with.
#pragma once

#include "board/play/play_state.h"
#include "board/play/tile_marks.h"
#include "board/play_screen.h"

namespace quarvel {

/// The scene owns all of it, and outlives its controllers.
struct PlayContext {
    Application& app;
    const PlayScreen& screen;
    PlayState& state;
    TileMarks& marks;
    GameplayPortal& portal;
};

} // namespace quarvel
