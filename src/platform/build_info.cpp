/*
 * Translates platform and store names into enumerators and decides which builds count as
 * storeless.
 */
#include "platform/build_info.h"

#include <algorithm>
#include <array>

namespace quarvel {
namespace {

/// `names` are in the order of the enumerators.
template <typename Enum, std::size_t count>
std::optional<Enum> byName(const std::array<std::string_view, count>& names, std::string_view name) {
    // The place found becomes the enumerator's value: "ios" is at 1, which is TargetPlatform::ios.
    // Matching is exact, so "iOS" gives nothing.
    const auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end())
        return std::nullopt;
    return static_cast<Enum>(found - names.begin());
}

} // namespace

bool BuildInfo::isStorelessBuild() const {
    return isWeb() ||
           (platform == TargetPlatform::android && targetAppStore == AppStore::none && !isSimulator);
}

std::optional<TargetPlatform> parsePlatform(std::string_view name) {
    // This order must follow the enum; changing only one of them would return wrong platforms.
    return byName<TargetPlatform, 4>({"android", "ios", "html5", "win32"}, name);
}

std::optional<AppStore> parseAppStore(std::string_view name) {
    return byName<AppStore, 4>({"none", "google", "apple", "amazon"}, name);
}

} // namespace quarvel
