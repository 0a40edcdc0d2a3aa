// The web builds' level files, "levels<mode>.json": [{"l":"<level string>"},...] in id order.
#pragma once

#include "rules/result.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quarvel::rules {

/// The file's text for the level strings of ids 1, 2, 3 and so on. Trims white space around each, and
/// refuses a character outside the level alphabet.
Result<std::string> writeLevelFile(std::span<const std::string> levelCodes);

/// The level strings of a file; the first has id 1.
Result<std::vector<std::string>> readLevelFile(std::string_view json);

} // namespace quarvel::rules
