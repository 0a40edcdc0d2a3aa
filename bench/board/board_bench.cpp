// The play scene on a board that just fills the view and on the largest that five adds can make.

#include "app/application.h"
#include "app/sheets.h"
#include "hosts/headless/driver.h"
#include "hosts/headless/stage_objects.h"
#include "hosts/headless/temporary_folder.h"
#include "hosts/scenes/scene_tables.h"
#include "rules/saved_board.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace quarvel {
namespace {

constexpr int viewFillingTiles = 13 * rules::standardColumns;
constexpr int mostTiles = 5120;
constexpr Duration framePeriod = Duration(1s) / config::framesPerSecond;

/// Every kind of fruit, locks and cleared cells in every stretch of the board: the most pictures at once.
rules::Board mixedBoard(int tileCount) {
    rules::Random random(1);
    std::vector<rules::Tile> tiles;
    for (int i = 0; i < tileCount; ++i) {
        rules::Tile tile = rules::Tile::ofDigit(random.between(1, 9));
        if (i % 7 == 0)
            tile.symbol = static_cast<char>(rules::firstFruitLetter + i % 11);
        else if (i % 7 == 1)
            tile.state = i % 2 == 0 ? rules::TileState::locked : rules::TileState::cleared;
        tiles.push_back(tile);
    }
    return rules::Board(tiles);
}

/// The whole game at 540x960, in Dynamic on a saved board.
class RunningGame {
public:
    explicit RunningGame(int tileCount) {
        const Options options{
            .data = data_.path(),
            .launch = {.firstScene = std::string(sceneName::helpScene), .mode = rules::Mode::dynamic}};
        auto resources = RunResources::open(options, playerScenes());
        if (!resources)
            throw std::runtime_error(resources.error());
        driver_ = std::make_unique<Driver>(options, *std::move(resources), [](std::string_view) {});
        driver_->start();
        driver_->wait(5s);
        app().myModule.saves.saveTable(boardFile(rules::Mode::dynamic),
                                       rules::writeSavedBoard({.board = mixedBoard(tileCount)}));
    }

    Driver& driver() { return *driver_; }
    Application& app() { return driver_->game().app(); }

    void show(std::string_view scene) {
        app().scenes.gotoScene(scene);
        driver_->wait(framePeriod);
    }

    /// Enters the play scene, turns the guide on and goes to the middle of the board.
    void startScrolling() {
        show(sceneName::game);
        for (const StageObject& object : stageObjects(app().stage)) {
            if (object.image == bttnsSheet.file && object.frame == ItemFrame::diagonals)
                driver_->tap(object.center());
        }
        driver_->wheel(app().screen.center(), 17'000);
        driver_->wait(1s);
    }

    /// Scrolls up and down in turn, each time pausing for long enough that the guide is drawn anew.
    void advanceOneFrame() {
        constexpr int framesPerNotch = 16;
        constexpr float notch = 100;
        if (frame_ % framesPerNotch == 0)
            driver_->wheel(app().screen.center(), frame_ / framesPerNotch % 2 == 0 ? -notch : notch);
        ++frame_;
        driver_->wait(framePeriod);
    }

private:
    TemporaryFolder data_;
    std::unique_ptr<Driver> driver_;
    int frame_ = 0;
};

void updateAndDrawList(benchmark::State& state) {
    RunningGame game(static_cast<int>(state.range(0)));
    game.startScrolling();
    std::size_t drawCalls = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        game.advanceOneFrame();
        drawCalls = std::max(drawCalls, game.app().stage.frame().commands.size());
    }
    state.counters["drawCalls"] = static_cast<double>(drawCalls);
}

/// Includes reading the pixels back, which a window does not do.
void wholeFrame(benchmark::State& state) {
    RunningGame game(static_cast<int>(state.range(0)));
    game.startScrolling();
    if (const auto picture = game.driver().picture(); !picture)
        state.SkipWithError(picture.error().c_str());
    for ([[maybe_unused]] const auto iteration : state) {
        game.advanceOneFrame();
        benchmark::DoNotOptimize(game.driver().picture());
    }
}

/// From the file to the first draw list, with the removal of the board before.
void restoreBoard(benchmark::State& state) {
    RunningGame game(static_cast<int>(state.range(0)));
    for ([[maybe_unused]] const auto iteration : state) {
        game.show(sceneName::game);
        benchmark::DoNotOptimize(game.app().stage.frame());
        state.PauseTiming();
        game.show(sceneName::helpScene);
        state.ResumeTiming();
    }
}

BENCHMARK(updateAndDrawList)->Arg(viewFillingTiles)->Arg(mostTiles)->Unit(benchmark::kMicrosecond);
BENCHMARK(wholeFrame)
    ->Arg(viewFillingTiles)
    ->Arg(mostTiles)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(restoreBoard)->Arg(mostTiles)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace quarvel
