/*
 * Wraps the JSON library so that bad text, missing keys and wrong types come back as values to
 * test, which lets the readers chain field with asInt or asText unchecked.
 */
#include "rules/json_fields.h"

#include "rules/text.h"

#include <cmath>
#include <limits>

namespace quarvel::rules {

Json parseJson(std::string_view text) {
    return Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
}

const Json& field(const Json& object, const char* key) {
    // Static, because a reference to it is returned.
    static const Json missing;
    const auto found = object.find(key);
    return found == object.end() ? missing : *found;
}

std::optional<int> asInt(const Json& value) {
    if (!value.is_number())
        return std::nullopt;
    const auto number = value.get<double>();
    // The range is tested before the cast, which is undefined for a double that does not fit. The
    // lowest int is refused as well, its magnitude being one above the maximum.
    if (std::abs(number) > std::numeric_limits<int>::max() || number != std::floor(number))
        return std::nullopt;
    return static_cast<int>(number);
}

std::optional<int> asIntOrDigits(const Json& value) {
    const auto text = asText(value);
    return text ? parseInt(*text) : asInt(value);
}

std::optional<std::string> asText(const Json& value) {
    if (!value.is_string())
        return std::nullopt;
    return value.get<std::string>();
}

} // namespace quarvel::rules
