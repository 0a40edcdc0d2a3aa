// The replaceable pieces that a play scene is assembled with.
#pragma once

#include "app/play_clock.h"
#include "board/play_layout.h"
#include "board/play_look.h"
#include "rules/saved_board.h"

#include <functional>
#include <optional>
#include <string_view>

namespace quarvel {

class Application;

/// How a running board is kept in its mode's file.
struct RecordFormat {
    /// Nothing for a board that is not to be saved.
    std::function<std::optional<rules::SavedBoard>(const rules::Board&, rules::Mode,
                                                   const rules::LevelProgress&)>
        write;
    /// Holds nothing for a record without a board, and an error for a malformed one.
    std::function<rules::Result<std::optional<rules::SavedBoard>>(std::string_view json)> read;
};

struct PlayDescription {
    PlayLayout layout;
    PlayLook look;
    /// The board that a level starts with. An error names the mode, the level's id and the reason.
    std::function<rules::Result<rules::Board>(rules::Mode mode, int levelNumber)> dealLevel;
    RecordFormat record;
    /// The play clock.
    std::function<void(ClockState)> manageTime;
};

/// The pieces of the scene `game`.
PlayDescription describeGame(Application& app);

} // namespace quarvel
