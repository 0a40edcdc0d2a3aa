// The replaceable pieces that a play scene is assembled with.
#pragma once

#include "app/play_clock.h"
#include "app/portal/gameplay_portal.h"
#include "app/widgets/settings_panel.h"
#include "board/play/item_rules.h"
#include "board/play/level_rules.h"
#include "board/play_layout.h"
#include "board/play_look.h"
#include "rules/saved_board.h"

#include <functional>
#include <optional>
#include <string_view>

namespace quarvel {

class Application;

/// What is kept of a board: the running one in its mode's file, and a lost one as a picture.
struct RecordFormat {
    /// Nothing for a board that is not to be saved.
    std::function<std::optional<rules::SavedBoard>(const rules::Board&, rules::Mode,
                                                   const rules::LevelProgress&)>
        write;
    /// Holds nothing for a record without a board, and an error for a malformed one, or one that play of the
    /// mode cannot have made.
    std::function<rules::Result<std::optional<rules::SavedBoard>>(std::string_view json, rules::Mode mode)>
        read;
    /// Is handed the picture of a board that has been lost.
    std::function<void(const Bitmap& picture)> keepPicture;
};

/// The moments at which play starts or stops.
enum class PlayEvent {
    shown,
    hidden,
    boardBuilt,
    levelEnded,
    paused, ///< By the settings panel, an ad or the system.
    resumed,
};

ClockState clockStateAfter(PlayEvent event);

struct PlayDescription {
    PlayLayout layout;
    PlayLook look;
    LevelRules level;
    ItemRules items;
    RecordFormat record;
    /// The scene adds its pause actions.
    SettingsOptions settings;
    /// The play clock.
    std::function<void(PlayEvent event)> keepTime;
    /// Asks for a rating, if one is due.
    std::function<void(int levelNumber)> showRate;
    std::reference_wrapper<GameplayPortal> portal;
};

/// Writes the picture of a lost board to the temporary folder.
void saveCapture(Application& app, const Bitmap& picture);

/// The pieces of the scene `game`.
PlayDescription describeGame(Application& app);

} // namespace quarvel
