// The popup after a lost board: the result, a picture of the board, and the ways to the menu or a new try.
#pragma once

#include "board/overlays/game_over_overlay.h"
#include "board/overlays/result_overlay.h"

namespace quarvel {

class Panel;

class TryAgainPopup : public ResultOverlay {
public:
    TryAgainPopup(Application& app, const LostGame& game);

private:
    void addGemsLeft(int count, float y, float gemSize);
    void addScore(int score, float y);
    void addButtons(Panel& panel, const LostGame& game);
};

} // namespace quarvel
