// Telling others about the game.
#pragma once

#include "platform/sharing.h"

#include <string>

namespace quarvel {

class Application;

/// The game's page in the build's store; empty without a store or without its address in the settings.
std::string appURL(const Application& app);

/// Hands a short message in the current language, with that address, to the phone's share facilities.
void shareApp(Application& app, ShareKind kind);

} // namespace quarvel
