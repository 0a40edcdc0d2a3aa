// Writing the level database, the web level files and the winning lines.
#pragma once

#include "level_generator/curve.h"

#include <filesystem>

namespace quarvel::levels {

/// Writes below the project's root. Throws std::runtime_error when a file cannot be written.
void writeLevels(const rules::PerMode<LevelList>& levels, const std::filesystem::path& root);

} // namespace quarvel::levels
