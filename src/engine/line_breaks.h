// Where a line of text may end.
#pragma once

namespace quarvel {

/// A blank that lines break at; the no-break space is none.
bool isBlank(char32_t character);

/// Lines break after blanks and hyphens, and next to Chinese and Japanese characters unless that would part
/// punctuation or a small kana from what it belongs to. Korean breaks at blanks, like European languages.
bool mayBreakBetween(char32_t before, char32_t after);

} // namespace quarvel
