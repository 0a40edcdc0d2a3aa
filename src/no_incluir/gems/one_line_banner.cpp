/*
 * Sets the score word and its digits side by side as one centred line.
 */
#include "no_incluir/gems/one_line_banner.h"

#include "app/application.h"
#include "app/texts/language.h"
#include "app/widgets/digit_row.h"

namespace quarvel {

float OneLineBanner::addScore(Group& parent, int score, float top) const {
    Text& word =
        addLine(parent, std::string(language::scoreWord[app().lang()]) + ": ", layout().pick(30, 17), top);
    auto& digits = parent.add<DigitRow>(score, DigitStyle::big());
    // Each part shifts by half the other's width: a word 100 wide goes 30 left for digits 60 wide,
    // which go 50 right.
    word.setX(layout().centerX() - digits.width() / 2);
    digits.setPosition({layout().centerX() + word.width() / 2, word.y()});
    return word.bounds().bottom;
}

} // namespace quarvel
