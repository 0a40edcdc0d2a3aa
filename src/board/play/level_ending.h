// Shows a win or a loss that has been booked.
#pragma once

#include "board/play/play_context.h"

namespace quarvel {

/// What an ending asks of the scene.
struct EndingActions {
    Callback onEnded;
    std::function<void(const Bitmap& picture)> keepPicture;
    Callback nextLevel;
    Callback restart;
};

class LevelEnding {
public:
    LevelEnding(const PlayContext& play, EndingActions actions) : play_(play), actions_(std::move(actions)) {}

    /// Classic and Dynamic: the last row has gone.
    void boardCleared();
    /// Daily: the last gem has been collected, and sets off for the counter.
    void lastGemCollected();
    void lastGemLanded();
    void gameOver();

private:
    void celebrate();
    PicturePtr captureBoard() const;

    PlayContext play_;
    EndingActions actions_;
};

} // namespace quarvel
