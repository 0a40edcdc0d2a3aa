// The command line of the desktop game and of the driver.
#pragma once

#include "app/launch_options.h"
#include "hosts/stand_ins/ads_stand_in.h"
#include "platform/build_info.h"
#include "render/viewport.h"
#include "rules/result.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quarvel {

enum class Program { game, driver };

inline constexpr PixelSize portraitWindow{540, 960};
/// What the win32 build takes for the screen where there is none.
inline constexpr PixelSize fullScreenWindow{1920, 1080};

struct Options {
    BuildInfo build;
    /// Nothing leaves the size to the host.
    std::optional<PixelSize> window;
    /// The application-support folder; empty leaves it to the host.
    std::filesystem::path data;
    /// The resource folder; empty for the one that came with the program.
    std::filesystem::path assets;
    LaunchOptions launch;
    /// How the stand-ins' rewarded videos end, so that each way can be played.
    AdsStandIn::Video videos = AdsStandIn::Video::rewarded;

    // The desktop game takes the rest from the system.

    /// The local time at the start, in the form of parseDateTime().
    std::string date = "2026-03-05T12:00:00";
    std::string locale = "en";
};

/// The answer to --help or --version.
struct Information {
    std::string text;
};

/// `arguments` are those after the program's name. An error is one line.
std::variant<Options, Information, rules::Error> parseOptions(Program program,
                                                              std::vector<std::string> arguments);

/// "2026-03-05T12:00:00" as the time since the epoch, with no regard to time zones.
std::optional<std::chrono::seconds> parseDateTime(const std::string& text);

/// "de" from "de", "de_DE.UTF-8" or "DE-at".
std::string languageOf(std::string_view locale);

} // namespace quarvel
