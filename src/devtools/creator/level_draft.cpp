/*
 * Builds a draft from random Classic levels and keeps two strings of equal length: the digits,
 * which stay as they were joined, and a copy in which marks replace digits. Marking changes the
 * copy alone, and the mode and the level code are worked out from it on request.
 */
#include "devtools/creator/level_draft.h"

#include "app/my_module.h"
#include "rules/level_code.h"
#include "rules/random.h"

#include <algorithm>
#include <vector>

namespace quarvel {
namespace {

// Draws again whenever an id repeats, so it ends only if at least `count` ids lie between 1 and
// limitLevel.
std::vector<int> drawClassicIds(int count, rules::Random& random) {
    std::vector<int> ids;
    while (static_cast<int>(ids.size()) < count) {
        const int id = random.between(1, limitLevel);
        if (std::find(ids.begin(), ids.end(), id) == ids.end())
            ids.push_back(id);
    }
    return ids;
}

bool isFruit(char symbol) {
    return symbol >= rules::firstFruitLetter && symbol <= rules::lastFruitLetter;
}

} // namespace

rules::Result<LevelDraft> LevelDraft::join(int count, LevelSource& levels, rules::Random& random) {
    std::string digits;
    for (const int id : drawClassicIds(count, random)) {
        const auto level = levels.levelCode(rules::Mode::classic, id);
        if (!level)
            return rules::Error{level.error()};
        // Later code counts on one plain digit per cell: digit() subtracts '0', and mark() tells
        // marks from digits by their letter range.
        if (level->empty() || !std::all_of(level->begin(), level->end(), rules::isDigitSymbol))
            return rules::Error{"Classic level " + std::to_string(id) + " is not made of the digits 1 to 9"};
        digits += *level;
    }
    return LevelDraft(digits);
}

std::optional<char> LevelDraft::mark(std::size_t cell) const {
    return isMarkLetter(strLevels_[cell]) ? std::optional(strLevels_[cell]) : std::nullopt;
}

void LevelDraft::toggleMark(std::size_t cell, char letter) {
    // On a cell with digit 7, a first letter replaces the 7, a different letter replaces the
    // first, and the same letter again brings the 7 back from digits_.
    strLevels_[cell] = strLevels_[cell] == letter ? digits_[cell] : letter;
}

std::optional<rules::Mode> LevelDraft::mode() const {
    const bool hasGems = strLevels_.find(rules::gemLetter) != std::string::npos;
    const bool hasFruits = std::any_of(strLevels_.begin(), strLevels_.end(), isFruit);
    // Equal means both or neither. Locks count as neither, so a draft with locks alone has no
    // mode.
    if (hasGems == hasFruits)
        return std::nullopt;
    return hasGems ? rules::Mode::daily : rules::Mode::dynamic;
}

std::string LevelDraft::levelCode() const {
    std::vector<rules::Tile> tiles;
    for (std::size_t cell = 0; cell < cellCount(); ++cell) {
        // The lock letter has taken the digit's place in strLevels_, so the locked tile gets its
        // digit from digits_.
        if (strLevels_[cell] == lockLetter)
            tiles.push_back({digits_[cell], rules::TileState::locked});
        else
            tiles.push_back({strLevels_[cell]});
    }
    return rules::writeLevelCode(tiles);
}

} // namespace quarvel
