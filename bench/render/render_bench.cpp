// The cost of a frame full of tiles, from the display tree to pixels read back.
#include "app/sheets.h"
#include "engine/image.h"
#include "hosts/headless/driver.h"
#include "hosts/headless/temporary_folder.h"

#include <benchmark/benchmark.h>

namespace quarvel {
namespace {

void addTiles(Stage& stage, float side) {
    constexpr int columns = 9;
    constexpr int rows = 14;
    const Vec2 corner = stage.screen().visible.topLeft() + Vec2{side, side} / 2;
    for (int tile = 0; tile < columns * rows; ++tile) {
        const Vec2 cell{static_cast<float>(tile % columns), static_cast<float>(tile / columns)};
        auto& image = stage.root().add<Image>(numerosSheet(1), 1 + tile % 7, Size::square(side));
        image.setPosition(corner + cell * side);
    }
}

/// The argument is a tile's side in units; 0 leaves the loading screen bare.
void frame(benchmark::State& state) {
    const TemporaryFolder data;
    const Options options{.data = data.path()};
    auto resources = RunResources::open(options, {});
    if (!resources)
        return state.SkipWithError(resources.error().c_str());
    Driver driver(options, std::move(*resources), [](std::string_view) {});
    driver.start();
    addTiles(driver.game().stage(), static_cast<float>(state.range()));
    if (const auto first = driver.picture(); !first)
        return state.SkipWithError(first.error().c_str());

    for ([[maybe_unused]] const auto iteration : state)
        benchmark::DoNotOptimize(driver.picture());
}

BENCHMARK(frame)->Arg(0)->Arg(38)->Arg(62)->Arg(70)->MeasureProcessCPUTime()->UseRealTime()->Unit(
    benchmark::kMillisecond);

} // namespace
} // namespace quarvel
