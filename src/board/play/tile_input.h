// Turns touches on tiles into selections, pairs, swaps and bombs.
#pragma once

#include "board/play/move_playback.h"

namespace quarvel {

class TileInput {
public:
    TileInput(const PlayContext& play, MovePlayback& playback) : play_(play), playback_(playback) {}

    void touch(rules::TileIndex index);

private:
    void touchSecond(rules::TileIndex first, rules::TileIndex second);
    void select(rules::TileIndex index);

    PlayContext play_;
    MovePlayback& playback_;
};

} // namespace quarvel
