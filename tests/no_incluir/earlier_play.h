// One of the earlier play scenes as a player has it.
#pragma once

#include "board/play.h"

#include <string_view>

namespace quarvel::test {

inline constexpr std::string_view planeScene = sceneName::gameConAvion;
inline constexpr std::string_view gemScene = sceneName::gameSinBloqueados;
inline constexpr std::string_view lastScene = sceneName::originalIntocableGame;

/// For that scene, with the scenario's board saved in the table form.
GameSetup earlierSetup(std::string_view scene, const Scenario& scenario = {});

/// The keys of a record, in alphabetical order.
std::vector<std::string> keysOf(const Json& record);

} // namespace quarvel::test
