// Starts of the game chosen by chance.
#pragma once

#include "soak/game/recorded_game.h"

namespace quarvel::soak {

/// Any build, window, language and scene of the host's tables. Most come with a player's saves that are a few
/// moves from a win or a loss, since chance alone would seldom get there.
Launch randomLaunch(rules::Random& random);

} // namespace quarvel::soak
