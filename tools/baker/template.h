// Fills in the {{placeholders}} and <include> tags of the art sources.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace quarvel::baker {

using Variables = std::map<std::string, std::string, std::less<>>;

/// Replaces each {{name}} by its value and each {{arithmetic}} by its result.
/// Throws std::runtime_error on an unknown name or a malformed expression.
std::string substitute(std::string_view text, const Variables& variables);

/// Reads a source below the art folder with its placeholders and includes resolved.
std::string expandSource(const std::filesystem::path& artFolder, const std::string& source,
                         const Variables& variables);

std::string readText(const std::filesystem::path& file);

} // namespace quarvel::baker
