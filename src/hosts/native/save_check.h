// Whether a run can keep the player's progress, known before it plays anything.
#pragma once

#include "hosts/native/native_files.h"

namespace quarvel {

/// A folder of the game that cannot be written would cost the player the run's progress without a word, so
/// the start is refused with the reason and what to do instead. It changes nothing, and comes before the last
/// save is finished, so that a start that it refuses leaves the folder as it was.
[[nodiscard]] std::optional<rules::Error> checkFolders(const NativeFiles& files);

/// The same of a save that is there but cannot be read or replaced.
[[nodiscard]] std::optional<rules::Error> checkSaves(const NativeFiles& files);

/// Refuses a file of the application-support folder that is there but cannot be read, as checkSaves() does.
[[nodiscard]] std::optional<rules::Error> checkReadable(const NativeFiles& files, std::string_view name);

} // namespace quarvel
