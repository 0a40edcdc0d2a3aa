// The phone itself: its system, its bars, its vibration and what the player has allowed.
#pragma once

#include <string>
#include <string_view>

namespace quarvel {

enum class SystemBars { lowProfile, immersiveSticky };

class Device {
public:
    virtual ~Device() = default;

    /// Of Android; it means nothing elsewhere.
    virtual int apiLevel() const = 0;
    /// Such as "17.2.1".
    virtual std::string systemVersion() const = 0;
    /// The game's Android package name; empty when the system reports none.
    virtual std::string packageName() const = 0;
    /// Whether Android can load the launcher icon of the application with that package name.
    virtual bool hasLauncherIcon(std::string_view package) const = 0;

    virtual void hideStatusBar() = 0;
    virtual void setSystemBars(SystemBars bars) = 0;

    /// Returns whether the system opened the address.
    virtual bool openUrl(std::string_view url) = 0;
};

class Haptics {
public:
    virtual ~Haptics() = default;

    virtual void lightImpact() = 0;
};

/// Android's run-time permissions, by their full names.
class Permissions {
public:
    virtual ~Permissions() = default;

    virtual bool isGranted(std::string_view permission) const = 0;
    /// Asks the player at low urgency.
    virtual void request(std::string_view permission) = 0;
};

} // namespace quarvel
