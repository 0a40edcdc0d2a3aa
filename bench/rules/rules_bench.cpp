// The work that follows every move, on boards up to the 5,120 tiles that five adds make of 160.

#include "rules/random.h"
#include "rules/saved_board.h"
#include "rules/search.h"

#include <benchmark/benchmark.h>

namespace quarvel::rules {
namespace {

/// Random digits of which no neighbours match, so that the search must read every line to its end and
/// the processor cannot learn the board by heart.
Board boardWithoutPair(int tileCount) {
    Random random{1};
    std::vector<Tile> tiles;
    const auto matchesEarlierNeighbour = [&](const Tile& tile) {
        const auto matchesBack = [&](std::size_t steps) {
            return steps <= tiles.size() && digitsMatch(tile, tiles[tiles.size() - steps]);
        };
        return matchesBack(1) || matchesBack(standardColumns - 1) || matchesBack(standardColumns) ||
               matchesBack(standardColumns + 1);
    };
    while (static_cast<int>(tiles.size()) < tileCount) {
        if (const Tile tile = Tile::ofDigit(random.between(1, 9)); !matchesEarlierNeighbour(tile))
            tiles.push_back(tile);
    }
    return Board{tiles};
}

void searchWithoutPair(benchmark::State& state) {
    const Board board = boardWithoutPair(static_cast<int>(state.range(0)));
    if (checkForSolution(board))
        state.SkipWithError("the board has a pair");
    for ([[maybe_unused]] auto round : state)
        benchmark::DoNotOptimize(checkForSolution(board));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(searchWithoutPair)
    ->Arg(320)
    ->Arg(640)
    ->Arg(1280)
    ->Arg(2560)
    ->Arg(5120)
    ->Arg(10240)
    ->Complexity()
    ->Unit(benchmark::kMicrosecond);

void saveAndRestore(benchmark::State& state) {
    const SavedBoard saved{.board = boardWithoutPair(static_cast<int>(state.range(0)))};
    for ([[maybe_unused]] auto round : state)
        benchmark::DoNotOptimize(readSavedBoard(writeSavedBoard(saved)));
}
BENCHMARK(saveAndRestore)->Arg(5120)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace quarvel::rules
