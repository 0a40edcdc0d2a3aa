// The answer of every check.
#pragma once

#include <optional>
#include <string>

namespace quarvel::soak {

/// What went wrong, or nothing.
using Fault = std::optional<std::string>;

} // namespace quarvel::soak
