// The display tree of the play scene.
#pragma once

#include "app/widgets/dim_layer.h"
#include "board/hud/diagonal_guide.h"
#include "board/hud/first_level_tip.h"
#include "board/hud/item_bar.h"
#include "board/hud/out_of_moves_notice.h"
#include "board/hud/score_labels.h"
#include "board/hud/top_bar.h"
#include "board/play_description.h"
#include "board/view/board_view.h"

namespace quarvel {

/// The members are the layers, from back to front. The settings panel goes in front of them all.
struct PlayScreen {
    PlayScreen(Application& app, Group& view, const PlayDescription& description);

    /// Removes what was still flying or shown for the board before.
    void clearEffects() const;

    const PlayLayout& layout;
    const PlayLook& look;

    TopBar& topBar;
    ScoreLabels& labels;
    Group& boardFrame;
    FirstLevelTip& firstLevelTip;
    BoardView& board;
    /// Goals on their way to the counter, and their bursts.
    Group& flights;
    DiagonalGuide& guide;
    Group& pointsBadges;
    Image& bottomBar;
    Group& comboBadges;
    ItemBar& itemBar;
    /// Behind every popup: a tip lets only its pair be touched, so one beneath it could never be closed.
    Group& tipLayer;
    DimLayer& settingsDim;
    OutOfMovesNotice& notice;
    WinSequence& winSequence;
};

} // namespace quarvel
