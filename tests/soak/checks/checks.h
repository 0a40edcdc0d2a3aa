// What must hold however the game has been played.
#pragma once

#include "soak/fault.h"

#include <filesystem>

namespace quarvel {
class Application;
}

namespace quarvel::soak {

class RecordedGame;

/// For a game at rest: the pictures and counters on the stage are those that the rules call for.
Fault checkView(Application& app);

/// For a game at rest: the player has a way to go on. A board is tapped and a 2048 grid swiped to prove it.
Fault checkInput(RecordedGame& game);

/// Decoding a picture takes longer than all other checks together.
enum class Pictures { decoded, skipped };

/// Every file in a data folder reads again, and none has been set aside as damaged.
Fault checkFiles(const std::filesystem::path& data, Pictures pictures = Pictures::decoded);

/// For a game that has just been suspended: its files hold its progress and its running board.
Fault checkSaved(RecordedGame& game);

/// Nothing printed since the last call tells of a file or a level that could not be used.
Fault checkConsole(RecordedGame& game);

/// Lets the game come to rest, which it has when view and input both pass. Returns what is still wrong after
/// more time than any animation takes.
Fault checkAtRest(RecordedGame& game);

} // namespace quarvel::soak
