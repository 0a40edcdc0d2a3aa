// How a host wants this run to start.
#pragma once

#include "app/config.h"
#include "platform/notifications.h"
#include "rules/mode.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quarvel {

/// The numbers are those of the option `--developer`.
enum class DeveloperSetting { none = 0, levelCreator = 1, levelEditor = 2 };

struct LaunchOptions {
    DeveloperSetting developer = DeveloperSetting::none;
    /// The scene that follows the loading bar in place of the menu, and the mode that it finds chosen.
    std::string firstScene;
    rules::Mode mode = rules::Mode::classic;
    /// The level table that the scene `deSQLaJSON` exports.
    rules::Mode exportedTable = rules::Mode::dynamic;
    /// The one that the game was opened through, if any.
    std::optional<NotificationEvent> notification;
    /// Without one, the time of the start in seconds.
    std::optional<std::uint64_t> seed;
    ServiceSettings settings;
};

} // namespace quarvel
