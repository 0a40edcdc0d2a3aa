#include "level_generator/layout.h"

#include <algorithm>
#include <array>
#include <string>

namespace quarvel::levels {
namespace {

using rules::Board;
using rules::Cell;
using rules::Random;
using rules::Tile;

constexpr std::size_t fewestOpeningPairs = 3;

/// The board as the player sees it, with every goal and every lock alike.
char lookOf(const Tile& tile) {
    return tile.isGoal() ? rules::gemLetter : tile.isLocked() ? '?' : tile.symbol;
}

/// Three tiles that look alike, side by side in any direction.
bool hasTriple(const Board& board) {
    const auto lookAt = [&](Cell cell) {
        const auto index = board.tileAt(cell);
        return index ? lookOf(board.tile(*index)) : ' ';
    };
    for (const rules::TileIndex index : board.tileIndices()) {
        const Cell cell = *board.cellOf(index);
        for (const Cell step : {Cell{0, 1}, Cell{1, -1}, Cell{1, 0}, Cell{1, 1}}) {
            if (lookAt({cell.place + step.place, cell.column + step.column}) == lookAt(cell) &&
                lookAt({cell.place - step.place, cell.column - step.column}) == lookAt(cell))
                return true;
        }
    }
    return false;
}

/// Four tiles in reading order that count up or down, alternate, or come again later.
bool hasMotif(const Layout& layout) {
    constexpr std::size_t length = 4;
    constexpr std::string_view counting = "123456789 987654321";

    std::string looks;
    for (const Tile& tile : layout)
        looks += lookOf(tile);
    for (std::size_t start = 0; start + length <= looks.size(); ++start) {
        const std::string_view run = std::string_view{looks}.substr(start, length);
        if (counting.find(run) != std::string_view::npos || run.substr(0, 2) == run.substr(2) ||
            looks.find(run, start + 1) != std::string::npos)
            return true;
    }
    return false;
}

/// Every digit shows, and none much more than twice as often as its fair share.
bool hasEvenDigits(const Layout& layout) {
    std::array<int, 9> counts{};
    for (const Tile& tile : layout) {
        if (tile.isPlayable())
            ++counts[static_cast<std::size_t>(tile.digit() - 1)];
    }
    const auto [fewest, most] = std::minmax_element(counts.begin(), counts.end());
    return *fewest > 0 && *most <= static_cast<int>(layout.size()) / 5;
}

bool fitsTip(const Board& board, const Tip& tip) {
    const Tile& special = board.tile(tip.special);
    return (tip.isAboutLock ? special.isLocked() : special.isGoal()) &&
           rules::digitsMatch(board.tile(tip.pair.first), board.tile(tip.pair.second)) &&
           board.isPlayable(tip.pair.first) && board.isPlayable(tip.pair.second);
}

bool isPresentable(const Layout& layout, const Recipe& recipe) {
    // No path can cross the very first cell, so a goal there could never be collected.
    if (!layout.front().isPlayable() || !hasEvenDigits(layout) || hasMotif(layout))
        return false;
    const Board board{layout};
    return (!recipe.tip || fitsTip(board, *recipe.tip)) && !hasTriple(board) &&
           rules::openPairs(board).size() >= fewestOpeningPairs;
}

Tile randomDigit(Random& random) {
    return Tile::ofDigit(random.between(1, 9));
}

Tile& randomTile(Layout& layout, Random& random) {
    return layout[static_cast<std::size_t>(random.below(static_cast<int>(layout.size())))];
}

} // namespace

Layout randomLayout(const Recipe& recipe, Random& random) {
    Layout layout;
    do {
        layout.clear();
        for (const char goal : recipe.goals)
            layout.push_back({.symbol = goal});
        for (int lock = 0; lock < recipe.locks; ++lock)
            layout.push_back({randomDigit(random).symbol, rules::TileState::locked});
        while (static_cast<int>(layout.size()) < recipe.cells)
            layout.push_back(randomDigit(random));
        random.shuffle(layout);
    } while (!isPresentable(layout, recipe));
    return layout;
}

Layout varyLayout(const Layout& layout, const Recipe& recipe, Random& random) {
    // One change would hardly tell on a large board.
    constexpr int cellsPerChange = 16;

    Layout varied;
    do {
        varied = layout;
        for (int changes = random.between(1, recipe.cells / cellsPerChange); changes > 0; --changes) {
            Tile& tile = randomTile(varied, random);
            if (tile.isGoal() || random.below(2) == 0)
                std::swap(tile, randomTile(varied, random));
            else
                tile.symbol = randomDigit(random).symbol;
        }
    } while (varied == layout || !isPresentable(varied, recipe));
    return varied;
}

} // namespace quarvel::levels
