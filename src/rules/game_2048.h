// The rules of 2048: tiles that slide and merge on a 4x4 grid.
#pragma once

#include "rules/direction.h"
#include "rules/game_data.h"
#include "rules/random.h"

#include <array>
#include <chrono>
#include <optional>
#include <vector>

namespace quarvel::rules {

/// A tile on the grid. Rows and columns count from 0, from the top left.
struct GridTile {
    /// From 1 to 16, fixed while the tile is on the grid; a tile that merges away frees its number.
    int index = 0;
    int value = 0;
    int row = 0;
    int column = 0;

    bool operator==(const GridTile&) const = default;
};

struct Slide {
    int index = 0;
    int distance = 0; ///< in cells, towards the edge pushed to
    /// The tile that this one merges into, with its new value.
    std::optional<GridTile> receiver;
};

/// What one push did: no slides when nothing could move.
struct Turn {
    std::vector<Slide> slides;
    /// Absent after a winning push. It may take the number of a tile that merged away in this turn.
    std::optional<GridTile> added;
};

class Game2048 {
public:
    /// Takes up the record's game at once; without one the grid stays empty until newGame.
    explicit Game2048(const GameData& record = {});

    /// Starts over with two tiles and keeps only the best score.
    void newGame(Random& random);

    /// A whole turn: moveTiles and, unless that wins or moves nothing, addTile. Does nothing once the game
    /// is won or lost.
    Turn playTurn(Direction direction, Random& random);

    /// Slides and merges, line by line from the edge pushed to.
    std::vector<Slide> moveTiles(Direction direction);
    /// A 2 or a 4, equally likely, on a random empty cell if there is one.
    std::optional<GridTile> addTile(Random& random);

    /// The record to store. A game that is won, lost or without points leaves only the best score, and
    /// one without points also goes on with its moves at 0.
    GameData store(std::chrono::seconds playTime);

    /// In reading order.
    std::vector<GridTile> tiles() const;
    const GridValues& values() const { return values_; }
    bool hasTiles() const { return tilesCreated_ > 0; }
    int score() const { return score_; }
    int bestScore() const { return bestScore_; }
    int playMoves() const { return playMoves_; }
    bool isWon() const { return isWon_; }
    bool isLost() const { return !isWon_ && isBoardStuck(values_); }

private:
    GridTile tileAt(std::size_t cell) const;
    GridTile placeTile(std::size_t cell, int value);
    void moveLine(Direction direction, int line, std::vector<Slide>& slides);
    void addScore(int points);

    GridValues values_{};
    std::array<int, gridCells> indices_{};
    int tilesCreated_ = 0;
    std::vector<int> freeIndices_;
    int score_ = 0;
    int bestScore_ = 0;
    int playMoves_ = 0;
    bool isWon_ = false;
};

} // namespace quarvel::rules
