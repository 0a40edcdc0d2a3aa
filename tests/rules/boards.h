// Boards for the rules' tests: written by hand, or random and played at random.
#pragma once

#include "rules/board.h"
#include "rules/moves.h"
#include "rules/random.h"
#include "rules/search.h"

#include <gtest/gtest.h>

#include <ostream>

namespace quarvel::rules {

inline std::ostream& operator<<(std::ostream& out, const Pair& pair) {
    return out << pair.first << '-' << pair.second;
}

/// From a level string with blanks between its rows, which set the number of columns (nine without
/// any), and '.' for a cleared 1.
inline Board boardOf(std::string_view picture) {
    const std::size_t firstBlank = picture.find(' ');
    std::string code;
    std::string former;
    for (const char symbol : picture) {
        if (symbol == '.')
            former += '1';
        if (symbol != ' ')
            code += symbol == '.' ? '0' : symbol;
    }
    if (!former.empty())
        code += (code.find('|') == std::string::npos ? "||" : "|") + former;
    const auto board = Board::fromLevelCode(code, firstBlank == picture.npos ? standardColumns
                                                                             : static_cast<int>(firstBlank));
    EXPECT_TRUE(board) << board.error();
    return board.valueOr({});
}

inline Board randomBoard(Random& random, int columns) {
    std::vector<Tile> tiles;
    for (int count = random.between(2, 5 * columns); count > 0; --count) {
        Tile tile = Tile::ofDigit(random.between(1, 9));
        if (const int kind = random.below(12); kind == 0)
            tile.state = TileState::locked;
        else if (kind == 1)
            tile.symbol = static_cast<char>(random.between(gemLetter, lastFruitLetter));
        tiles.push_back(tile);
    }
    return Board{tiles, columns};
}

/// Any move, on a board with a live digit: mostly pairs, and bombs where there are none so that the game
/// ends. Boards that look alike get the same move from equal sources of chance, whatever their indices.
inline Move playAtRandom(Board& board, Random& random) {
    std::vector<TileIndex> digits = board.tileIndices();
    std::erase_if(digits, [&](TileIndex index) { return !board.isPlayable(index); });
    const std::vector<OpenPair> pairs = openPairs(board);

    const int kind = random.below(10);
    if (kind == 0 && digits.size() < 12) {
        addNumbers(board);
        return {};
    }
    if (kind == 1) {
        const TileIndex first = random.pick(digits);
        swapDigits(board, first, random.pick(digits));
        return {};
    }
    if (kind == 2 || pairs.empty())
        return bombTile(board, random.pick(digits)).value();
    const Pair pair = random.pick(pairs).tiles;
    return checkPair(board, pair.first, pair.second).value();
}

} // namespace quarvel::rules
