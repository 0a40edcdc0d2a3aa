/*
 * Decides from two neighbouring characters whether a line may end between them. The tests run from
 * strongest to weakest, and the first that applies settles the answer: blanks, then the hyphen,
 * then Chinese and Japanese text. Other pairs stay together.
 */
#include "engine/line_breaks.h"

#include <string_view>

namespace quarvel {
namespace {

constexpr std::u32string_view neverFirst =
    U"!%),.:;?]}…‥’”»、。，．：；！？％）］｝〉》」』】〕・ー〜～々ゝゞヽヾ"
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ";
constexpr std::u32string_view neverLast = U"([{‘“«（［｛〈《「『【〔";

bool isAmong(std::u32string_view characters, char32_t character) {
    return characters.find(character) != std::u32string_view::npos;
}

bool isChineseOrJapanese(char32_t character) {
    const auto isIn = [&](char32_t first, char32_t last) { return character >= first && character <= last; };
    return isIn(0x3000, 0x30FF)       // punctuation and kana
           || isIn(0x3400, 0x9FFF)    // ideographs
           || isIn(0xF900, 0xFAFF)    // compatibility ideographs
           || isIn(0xFF01, 0xFF9F)    // full-width and half-width forms
           || isIn(0x20000, 0x3FFFF); // rare ideographs
}

bool isDigit(char32_t character) {
    return character >= '0' && character <= '9';
}

} // namespace

bool isBlank(char32_t character) {
    return character == ' ' || character == '\t' || character == U'\u3000';
}

bool mayBreakBetween(char32_t before, char32_t after) {
    // A run of blanks thus stays whole at the end of its line, and the break comes after the last
    // of them.
    if (isBlank(after))
        return false;
    if (isBlank(before))
        return true;
    // "well-known" may part after its hyphen, while "3-4", "-5" and "--" stay together.
    if (before == '-')
        return after != '-' && !isDigit(after) && !isAmong(neverFirst, after);
    return (isChineseOrJapanese(before) || isChineseOrJapanese(after)) && !isAmong(neverFirst, after) &&
           !isAmong(neverLast, before);
}

} // namespace quarvel
