/*
 * Builds queries from a description and a test on one stage object, which a test game then applies
 * to what is on its stage.
 */
#include "support/query.h"

namespace quarvel::test {

Query Query::within(const Rect& area) const {
    // The lambda holds a copy of `matches`, so the narrowed query outlives the one it was made
    // from.
    return {description + " in the given area", [area, matches = matches](const StageObject& object) {
                return matches(object) && area.contains(object.center());
            }};
}

Query text(std::string_view words) {
    return {"text \"" + std::string(words) + "\"",
            [words = std::string(words)](const StageObject& object) { return object.text == words; }};
}

Query textContaining(std::string_view words) {
    return {"text containing \"" + std::string(words) + "\"",
            [words = std::string(words)](const StageObject& object) {
                // Objects without text never match, while empty words match every text.
                return object.text && object.text->find(words) != std::string::npos;
            }};
}

Query image(std::string_view name) {
    return {"image " + std::string(name), [ending = "/" + std::string(name)](const StageObject& object) {
                // The slash on both sides makes whole file names compare: "gem1.png" fits
                // "images/gem1.png" but not "biggem1.png".
                return ("/" + object.image).ends_with(ending);
            }};
}

Query frame(const ImageSheet& sheet, int number) {
    return {"frame " + std::to_string(number) + " of " + std::string(sheet.file),
            [file = sheet.file, number](const StageObject& object) {
                return object.image == file && (number == 0 || object.frame == number);
            }};
}

} // namespace quarvel::test
