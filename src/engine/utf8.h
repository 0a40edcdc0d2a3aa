// Reading UTF-8 one character at a time.
#pragma once

#include <cstddef>
#include <string_view>

namespace quarvel {

struct Utf8Character {
    char32_t code = 0;
    /// In bytes; at least 1.
    std::size_t length = 1;
};

/// The character that starts at `offset`, which lies inside the text. A stray byte reads as U+FFFD.
constexpr Utf8Character characterAt(std::string_view text, std::size_t offset) {
    constexpr Utf8Character stray{0xFFFD, 1};
    const auto lead = static_cast<unsigned char>(text[offset]);
    if (lead < 0x80)
        return {lead, 1};
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (lead < 0xC2 || lead > 0xF4 || length > text.size() - offset)
        return stray;
    char32_t code = lead & (0x7FU >> length);
    for (const char next : text.substr(offset + 1, length - 1)) {
        const auto byte = static_cast<unsigned char>(next);
        if ((byte & 0xC0U) != 0x80)
            return stray;
        code = code << 6U | (byte & 0x3FU);
    }
    return {code, length};
}

} // namespace quarvel
