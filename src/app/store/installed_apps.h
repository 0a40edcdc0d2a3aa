// What else is on the player's phone.
#pragma once

#include "platform/device.h"
#include "platform/platform.h"

namespace quarvel {

/// Only Android can tell, by the application's package name.
inline bool isAppInstalled(const Platform& platform, std::string_view package) {
    return platform.build.platform == TargetPlatform::android &&
           platform.store.device.hasLauncherIcon(package);
}

} // namespace quarvel
