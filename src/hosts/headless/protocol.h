// The driver's commands: one line in, one line of JSON out.
#pragma once

#include <string>
#include <string_view>

namespace quarvel {

class Driver;

/// Answers `{}` when there is nothing to say, and `{"error": "..."}` when the command was not carried out.
std::string runCommand(Driver& driver, std::string_view line);

} // namespace quarvel
