// Reading JSON values of unknown type without exceptions. Private to the rules' record readers.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace quarvel::rules {

using Json = nlohmann::json;

/// A discarded value when the text is not JSON.
Json parseJson(std::string_view text);

/// Null when the value is no object or lacks the key.
const Json& field(const Json& object, const char* key);

/// A whole number that fits an int, also when it is written as 5.0.
std::optional<int> asInt(const Json& value);
/// As asInt, but a number held as text counts too.
std::optional<int> asIntOrDigits(const Json& value);
std::optional<std::string> asText(const Json& value);

} // namespace quarvel::rules
