// The name of every scene, by which scenes reach each other without including each other.
#pragma once

#include <string_view>

namespace quarvel::sceneName {

inline constexpr std::string_view loadingScene = "loadingScene";
inline constexpr std::string_view game = "game";

inline constexpr std::string_view menu = "menu";
inline constexpr std::string_view dailyScene = "dailyScene";
inline constexpr std::string_view scoreScene = "scoreScene";
inline constexpr std::string_view skinScene = "skinScene";
inline constexpr std::string_view tutorial = "tutorial";
inline constexpr std::string_view helpScene = "helpScene";

inline constexpr std::string_view miniScene = "miniScene";
/// The 2048 game.
inline constexpr std::string_view dosMil48 = "dosMil48";
inline constexpr std::string_view secretCode = "secretCode";
inline constexpr std::string_view howToSecret = "howToSecret";

// Developer tools and test scenes.
inline constexpr std::string_view levelCreator = "levelCreator";
inline constexpr std::string_view editorRatio = "editorRatio";
inline constexpr std::string_view editorRatio2 = "editorRatio2";
inline constexpr std::string_view deSQLaJSON = "deSQLaJSON";
inline constexpr std::string_view mathFormulas = "Math_Formulas";
inline constexpr std::string_view espiral = "espiral";
inline constexpr std::string_view hexagono = "hexagono";
inline constexpr std::string_view puzzles = "puzzles";

// Earlier versions of the play scene: with the plane, without locked tiles, and the last before `game`.
inline constexpr std::string_view gameConAvion = "no_incluir/Copy of game_con avion";
inline constexpr std::string_view gameSinBloqueados = "no_incluir/Copy of game_sin bloqueados";
inline constexpr std::string_view originalIntocableGame = "no_incluir/Original_Intocable_game";

} // namespace quarvel::sceneName
