/*
 * Packs level strings into a JSON list of objects, each with its string under "l", and unpacks
 * them again. A level's number is its place in the list, from 1, and appears only in errors.
 */
#include "rules/level_file.h"

#include "rules/json_fields.h"
#include "rules/text.h"

#include <fmt/core.h>

namespace quarvel::rules {
namespace {

/// None of these needs escaping in JSON.
constexpr std::string_view levelAlphabet = "0123456789abcdefghijkl?|";

} // namespace

Result<std::string> writeLevelFile(std::span<const std::string> levelCodes) {
    std::string json = "[";
    for (std::size_t id = 1; id <= levelCodes.size(); ++id) {
        const std::string_view code = trimmed(levelCodes[id - 1]);
        // The code goes into the JSON unescaped, so this check has to come first. It looks at
        // characters only, not at whether they form a level.
        if (const std::size_t bad = code.find_first_not_of(levelAlphabet); bad != std::string_view::npos)
            return Error{fmt::format("character {} of level {} is outside the level alphabet", bad + 1, id)};
        json += fmt::format(R"({}{{"l":"{}"}})", id > 1 ? "," : "", code);
    }
    return json + "]";
}

Result<std::vector<std::string>> readLevelFile(std::string_view json) {
    const Json levels = parseJson(json);
    if (!levels.is_array())
        return Error{"the level file is not a JSON list"};
    std::vector<std::string> levelCodes;
    for (const Json& level : levels) {
        auto code = asText(field(level, "l"));
        // One bad entry refuses the whole list, so the codes gathered so far give its number.
        if (!code)
            return Error{
                fmt::format("level {} of the level file has no level string", levelCodes.size() + 1)};
        levelCodes.push_back(std::move(*code));
    }
    return levelCodes;
}

} // namespace quarvel::rules
