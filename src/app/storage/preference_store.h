// Carries the preference record between its storage and the running game.
#pragma once

#include "app/storage/app_preferences.h"

namespace quarvel {

class Application;

/// A device keeps the record as the group "app", which is the file "app.json"; a portal as "preferences".
class PreferenceStore {
public:
    explicit PreferenceStore(Application& app);

    /// Reads a device's record or, on the first run, makes it and the seed files.
    void loadOrSeed();
    /// Applies the record that a portal has kept. The language is the browser's at every start.
    void applyFromPortal(std::string_view json);
    /// Applies a new player's record and returns it as JSON text.
    std::string applyDefaults();

    void save();

private:
    bool isFirstRun() const;
    /// A record that is no JSON object is kept as damaged, and a new player's takes its place, unless the
    /// other records show a returning player: then the first game has been played.
    AppPreferences readOrDefaults(std::string_view json);
    bool hasPlayedElsewhere();
    void apply(const AppPreferences& record);

    Application& app_;
    const std::string_view name_;
    const AppPreferences defaults_;
};

} // namespace quarvel
