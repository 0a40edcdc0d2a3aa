/*
 * Cuts, trims and parses stored texts; split returns copies, while trimmed returns a view that
 * lives no longer than its source.
 */
#include "rules/text.h"

#include <charconv>

namespace quarvel::rules {

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at 0 forever, so the text then comes back whole.
    while (!separator.empty()) {
        const std::size_t found = text.find(separator);
        if (found == std::string_view::npos)
            break;
        pieces.emplace_back(text.substr(0, found));
        text.remove_prefix(found + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::optional<int> parseInt(std::string_view text) {
    int number = 0;
    const char* const end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, number);
    // Overflow sets ec; the end test refuses leftovers, as in "12x", where parsing stops at the x.
    if (parsed.ec != std::errc{} || parsed.ptr != end)
        return std::nullopt;
    return number;
}

} // namespace quarvel::rules
