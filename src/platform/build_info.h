// The facts of a build: which platform and store it is made for.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quarvel {

enum class TargetPlatform { android, ios, html5, win32 };
enum class AppStore { none, google, apple, amazon };

struct BuildInfo {
    TargetPlatform platform = TargetPlatform::android;
    AppStore targetAppStore = AppStore::none;
    bool isSimulator = false;
    /// The key of the web portal that hosts the game; it counts on web builds only.
    std::string website = "none";

    bool isWeb() const { return platform == TargetPlatform::html5; }
    bool isPortal(std::string_view key) const { return isWeb() && website == key; }
    bool isPhone() const { return platform == TargetPlatform::android || platform == TargetPlatform::ios; }

    /// A web build, or an Android build without a store outside the simulator.
    bool isStorelessBuild() const;
    /// Whether hints are unlimited and every board comes with new bombs and swaps, as no video can be shown.
    bool hasFreeItems() const { return isStorelessBuild() && !isPortal("poki"); }
    /// The builds with ads, analytics and the daily reminder.
    bool isAppleOrGoogle() const {
        return targetAppStore == AppStore::apple || targetAppStore == AppStore::google;
    }
};

/// "android", "ios", "html5" or "win32".
std::optional<TargetPlatform> parsePlatform(std::string_view name);
/// "none", "google", "apple" or "amazon".
std::optional<AppStore> parseAppStore(std::string_view name);

} // namespace quarvel
