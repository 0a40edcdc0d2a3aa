// When the spotlight explains a special tile.
#pragma once

#include "board/play/play_context.h"

namespace quarvel {

class ItemTipCue {
public:
    explicit ItemTipCue(const PlayContext& play) : play_(play) {}

    /// For a board that has just been dealt: brings up its level's tip, if it has one.
    void offer();
    /// Whether a tip is shown or about to be. The player must then stay on the board, since only a move
    /// takes the tip away.
    bool isActive() const { return !play_.screen.tipLayer.children().empty(); }
    void removeSnapshot();

private:
    PlayContext play_;
};

} // namespace quarvel
