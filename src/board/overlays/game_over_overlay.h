// The end of a lost board: tiles thrown across the screen, then the try-again popup.
#pragma once

#include "engine/picture.h"
#include "engine/timeline.h"

namespace quarvel {

class Application;

/// What a play scene tells the overlay. It should guard() the callback.
struct LostGame {
    /// Shown in the daily mode.
    int goalsLeft = 0;
    /// Shown in the others: the score before the level's points were taken back.
    int score = 0;
    /// May be null.
    PicturePtr boardPicture;
    Callback onRestart;
};

namespace popupModule {

/// Blocks every touch until one of its two buttons has been used.
void showGameOverOverlay(Application& app, LostGame game);

} // namespace popupModule
} // namespace quarvel
