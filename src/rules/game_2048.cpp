/*
 * Plays 2048 on a flat array of 16 values, with the tiles' numbers in a second array beside it. A
 * turn pushes the four lines one after another and then adds a tile if something moved and the
 * game is not won. Tiles enter the grid through placeTile, and merges hand their numbers back for
 * it to give out again. Merges are also the only source of points and of the win.
 */
#include "rules/game_2048.h"

#include <algorithm>
#include <utility>

namespace quarvel::rules {
namespace {

/// The cell of a line that lies `depth` cells from the edge pushed to.
std::size_t cellOf(Direction direction, int line, int depth) {
    const bool isAlongRow = direction == Direction::left || direction == Direction::right;
    const bool isFromStart = direction == Direction::left || direction == Direction::up;
    const int along = isFromStart ? depth : gridSide - 1 - depth;
    return static_cast<std::size_t>(isAlongRow ? line * gridSide + along : along * gridSide + line);
}

} // namespace

Game2048::Game2048(const GameData& record) : bestScore_(record.bestScore) {
    if (!record.partida)
        return;
    score_ = record.score;
    playMoves_ = record.playMoves;
    // The record holds no tile numbers, so the tiles are numbered afresh from 1 in reading order.
    for (std::size_t cell = 0; cell < gridCells; ++cell) {
        if (const int value = (*record.partida)[cell]; value != 0)
            placeTile(cell, value);
    }
}

void Game2048::newGame(Random& random) {
    *this = Game2048{{.bestScore = bestScore_}};
    addTile(random);
    addTile(random);
}

Turn Game2048::playTurn(Direction direction, Random& random) {
    // Only a won game needs this check. On a lost one moveTiles finds nothing to move, so no tile
    // is added.
    if (isWon_)
        return {};
    Turn turn{.slides = moveTiles(direction)};
    // Read again because the push itself may have won.
    if (!turn.slides.empty() && !isWon_)
        turn.added = addTile(random);
    return turn;
}

std::vector<Slide> Game2048::moveTiles(Direction direction) {
    std::vector<Slide> slides;
    for (int line = 0; line < gridSide; ++line)
        moveLine(direction, line, slides);
    if (!slides.empty())
        ++playMoves_;
    return slides;
}

std::optional<GridTile> Game2048::addTile(Random& random) {
    std::vector<std::size_t> emptyCells;
    for (std::size_t cell = 0; cell < gridCells; ++cell) {
        if (values_[cell] == 0)
            emptyCells.push_back(cell);
    }
    if (emptyCells.empty())
        return std::nullopt;
    const std::size_t cell = random.pick(emptyCells);
    return placeTile(cell, 2 * random.between(1, 2));
}

GameData Game2048::store(std::chrono::seconds playTime) {
    if (score_ == 0)
        playMoves_ = 0;
    if (score_ == 0 || isWon() || isLost())
        return {.bestScore = bestScore_};
    return {.score = score_,
            .bestScore = bestScore_,
            .playTime = playTime,
            .playMoves = playMoves_,
            .partida = values_};
}

std::vector<GridTile> Game2048::tiles() const {
    std::vector<GridTile> tiles;
    for (std::size_t cell = 0; cell < gridCells; ++cell) {
        if (values_[cell] != 0)
            tiles.push_back(tileAt(cell));
    }
    return tiles;
}

GridTile Game2048::tileAt(std::size_t cell) const {
    const auto number = static_cast<int>(cell);
    return {.index = indices_[cell],
            .value = values_[cell],
            .row = number / gridSide,
            .column = number % gridSide};
}

GridTile Game2048::placeTile(std::size_t cell, int value) {
    values_[cell] = value;
    // The first 16 tiles take the numbers 1 to 16. After that each number is either on the grid or
    // in the free list, so an empty cell means that the list has one to give.
    if (tilesCreated_ < gridCells) {
        indices_[cell] = ++tilesCreated_;
    } else {
        indices_[cell] = freeIndices_.back();
        freeIndices_.pop_back();
    }
    return tileAt(cell);
}

void Game2048::moveLine(Direction direction, int line, std::vector<Slide>& slides) {
    int settled = 0;       // tiles of this line that have found their cell
    bool canMerge = false; // the last of them has not received a merge yet
    for (int depth = 0; depth < gridSide; ++depth) {
        const std::size_t from = cellOf(direction, line, depth);
        // The tile is lifted off first, so that its target cell holds 0 unless it merges, and the
        // addition below serves for moving, staying and merging alike.
        const int value = std::exchange(values_[from], 0);
        const int index = indices_[from];
        if (value == 0)
            continue;

        // A tile merges at most once in a push. With 2 2 4 pushed left, the second 2 makes a 4 at
        // depth 0 and clears canMerge, so the old 4 settles at depth 1 and the result is 4 4, not
        // 8.
        const bool merges = canMerge && values_[cellOf(direction, line, settled - 1)] == value;
        const int targetDepth = merges ? settled - 1 : settled++;
        const std::size_t to = cellOf(direction, line, targetDepth);
        values_[to] += value;
        canMerge = !merges;
        if (merges) {
            addScore(values_[to]);
            freeIndices_.push_back(index);
            // The receiver is read after the addition, so it carries the doubled value and keeps
            // its own number.
            slides.push_back({.index = index, .distance = depth - targetDepth, .receiver = tileAt(to)});
        } else if (to != from) {
            indices_[to] = index;
            slides.push_back({.index = index, .distance = depth - targetDepth});
        }
    }
}

void Game2048::addScore(int points) {
    score_ += points;
    bestScore_ = std::max(bestScore_, score_);
    // The points of a merge are the value of the new tile, so reaching the goal shows here. Later
    // merges do not take the win back.
    isWon_ = isWon_ || points == goalTile;
}

} // namespace quarvel::rules
