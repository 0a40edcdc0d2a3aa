// What is fixed when the game is built, and the one place for the settings of outside services.
#pragma once

#include "engine/geometry.h"
#include "platform/build_info.h"

#include <string>
#include <string_view>

namespace quarvel {

namespace config {

inline constexpr std::string_view appName = "Quarvel";
inline constexpr std::string_view version = "1.3.4";
inline constexpr std::string_view buildNumber = "2025.3718";
inline constexpr std::string_view packageId = "dar.izedodedize.quarvel";
inline constexpr std::string_view iOSAppId = "7315082946";
inline constexpr int framesPerSecond = 60;

/// The picture behind every scene.
inline constexpr std::string_view backgroundFile = "assets/img/background.jpg";

/// The font of every text of the game.
inline constexpr std::string_view fontApp = "Nunito-ExtraBold";
/// The file of the font that web builds draw every text with.
inline constexpr std::string_view bitmapFont = "bitmapFont/Nunito.fnt";
/// The font of the developer tools.
inline constexpr std::string_view fontApp2 = "FredokaOne-Regular";

/// The area that is scaled to fill the screen, in content units.
inline Size contentSize(const BuildInfo& build) {
    return build.platform == TargetPlatform::win32 ? Size{1536, 2048} : Size{768, 1024};
}

} // namespace config

/// A publisher fills these in. While they are empty the game opens no connection and shares no address.
struct ServiceSettings {
    /// The ad network's units for rewarded videos.
    std::string iosRewardedUnitId;
    std::string androidRewardedUnitId;

    /// The stores' host names, without "https://".
    std::string googleStoreHost;
    std::string appleStoreHost;
    /// The whole address of the game's page on the Amazon store.
    std::string amazonAppUrl;

    /// The host whose reported status tells iOS builds that they are online.
    std::string statusHost;
    /// The host that Android builds connect to for the same purpose, and its port.
    std::string connectionTestHost;
    int connectionTestPort = 80;

    /// Where the level editors mail their database.
    std::string developerMailAddress;
};

} // namespace quarvel
