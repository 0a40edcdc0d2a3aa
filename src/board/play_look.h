// The pictures, sounds and tips that a play scene is dressed with.
#pragma once

#include "app/audio_module.h"
#include "board/hud/first_level_tip.h"
#include "board/hud/goal_counter.h"
#include "board/hud/win_sequence.h"
#include "board/play/collection_style.h"

#include <functional>
#include <optional>

namespace quarvel {

struct PlayLook {
    GoalPlate goalPlate;
    /// Asked for each new board.
    std::function<GoalArt(rules::Mode mode)> goalArt;
    rules::PerMode<CollectionStyle> collection;
    /// Adds what lies behind the board to the layer.
    std::function<void(Group& layer, const PlayLayout& layout)> addBoardFrame;
    /// Adds what celebrates a cleared board to the layer.
    std::function<WinSequence&(Group& layer, const PlayLayout& layout)> addWinSequence;
    TipRule firstLevelTip;

    /// Of a tile that is selected.
    Sound selectSound = Sound::tapTile;
    /// Of rows that slide up.
    std::optional<Sound> slideSound = Sound::lineUp;
};

PlayLook gameLook(Application& app);

} // namespace quarvel
