// Taking stored texts apart.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarvel::rules {

/// The pieces between the separators, empty ones included: "a||b" gives "a", "" and "b".
std::vector<std::string> split(std::string_view text, std::string_view separator);

/// Without the blanks and line ends at either end.
std::string_view trimmed(std::string_view text);

/// The whole text as a decimal number, with an optional minus sign.
std::optional<int> parseInt(std::string_view text);

} // namespace quarvel::rules
