// The player's settings and inventory, which every scene reads and writes.
#pragma once

#include "app/texts/localized.h"
#include "rules/tiles_locked.h"

#include <chrono>
#include <string>

namespace quarvel {

/// How often numbers can be added to a new board.
inline constexpr int cantAddsDefault = 5;
inline constexpr int hintsPerBoard = 3;

/// The names are the keys of the preference record, and the values here are a new player's.
struct SceneVariables {
    // These two travel in the saved board instead.
    int adds = cantAddsDefault;
    int hints = hintsPerBoard;

    int bombs = 2;
    int swaps = 2;

    /// Changed through Application::setLanguage.
    Language indexLang = Language::english;
    /// Whether effects are heard; changed through AudioModule::setSoundOn.
    bool soundIndex = true;
    bool musicIndex = true;
    bool vibrationIndex = true;

    /// The chosen tile skin, from 1.
    int numerosTile = 1;
    rules::TilesLocked tilesLocked;

    /// "First time": no board has been built yet.
    bool primeraVez = true;
    /// The starts on this device.
    int countAppOpen = 1;
    /// The version that the player rated, or the time of the last review prompt.
    std::string rate = "0";
    std::string promo;
    /// When the last scheduled reminder fires, since the epoch; 0 for none.
    std::chrono::seconds lastNotificationOcurr{0};

    /// The text of a rules::CodeStats.
    std::string secretCodeStr = "0,0,0";
    /// The JSON text of a rules::GameData.
    std::string dosMil48;

    bool operator==(const SceneVariables&) const = default;
};

} // namespace quarvel
