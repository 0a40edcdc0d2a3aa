// The preference record: settings, inventory and progress as one flat JSON object.
#pragma once

#include "app/progress.h"
#include "app/scene_variables.h"

#include <optional>
#include <string>
#include <string_view>

namespace quarvel {

struct BuildInfo;

struct AppPreferences {
    SceneVariables variables;
    Progress progress;

    bool operator==(const AppPreferences&) const = default;
};

/// Which keys a record holds.
enum class PreferenceKeys {
    device,    ///< All 32.
    newPlayer, ///< Without `dosMil48`.
    web,       ///< Without `lastNotificationOcurr` as well.
};

/// A new player's record, in the language of that code if the build can write it.
AppPreferences defaultPreferences(const BuildInfo& build, std::string_view languageCode);

/// A value that is missing, of the wrong type or out of range is taken from `defaults`. Nothing when the
/// text is no JSON object.
std::optional<AppPreferences> readPreferences(std::string_view json, const AppPreferences& defaults);
std::string writePreferences(const AppPreferences& record, PreferenceKeys keys);
/// Whether the text holds a sound gem index. Without one, the daily record tells where the series stands.
bool holdsGemIndex(std::string_view json);

} // namespace quarvel
