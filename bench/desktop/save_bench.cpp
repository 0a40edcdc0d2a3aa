// The desktop game's longest frame at a win and when a half-played board is left for the menu, on a disk
// whose every fsync takes as many milliseconds more as the first argument says (slow_fsync.cpp is linked in).
// The second argument is 1 for the game as shipped, with its saves written beside the frames, and 0 for the
// same saves written inside the frame. Needs a display, and runs in the project's root.

#include "app/application.h"
#include "app/sheets.h"
#include "hosts/desktop/desktop_system.h"
#include "hosts/desktop/mixer_audio.h"
#include "hosts/desktop/save_writer.h"
#include "hosts/desktop/window.h"
#include "hosts/headless/stage_objects.h"
#include "hosts/headless/temporary_folder.h"
#include "hosts/headless/virtual_devices.h"
#include "hosts/native/native_game.h"
#include "hosts/scenes/scene_tables.h"
#include "render/renderer.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <thread>

namespace quarvel {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr auto framePeriod = std::chrono::microseconds(16'667);
/// What is watched after the tap: the win's banner and confetti, or the way to the menu.
constexpr auto timeWatched = 1500ms;

/// The desktop game in this process, on a board of its own.
class TimedGame {
public:
    TimedGame(const std::string& board, bool savesBeside) {
        std::ofstream(data_.path() / "app.json") << R"({"primeraVez": 0, "lastLevel1": 30, "score1": 150})";
        std::ofstream(data_.path() / "board1.json")
            << R"({"strLevel": ")" << board << R"(", "adds": 5, "hints": 3})";
        const Options options{.data = data_.path(),
                              .launch = {.firstScene = std::string(sceneName::game)},
                              .date = "2026-03-05T12:00:00"};
        auto resources = RunResources::open(options, allScenes());
        auto opened = Window::open(portraitWindow, false);
        if (!resources || !opened)
            throw std::runtime_error(resources ? opened.error() : resources.error());
        resources_ = std::make_unique<RunResources>(std::move(*resources));
        window_ = std::move(*opened);
        renderer_ = std::make_unique<Renderer>(resources_->files, silence);
        audio_ = std::make_unique<MixerAudio>(resources_->files, system_);
        writer_ = std::make_unique<SaveWriter>(resources_->files);
        Files& files = savesBeside ? static_cast<Files&>(*writer_) : resources_->files;
        game_ = std::make_unique<NativeGame>(
            options, *resources_, Devices{window_->layoutSize(), *renderer_, system_, *audio_, calendar_},
            files);
        game_->start();
        window_->show();
        watch(6s);
    }

    TimedGame(const TimedGame&) = delete;
    TimedGame& operator=(const TimedGame&) = delete;
    ~TimedGame() { game_->exit(); }

    /// At 60 frames a second, as the main loop draws while the stage moves. Returns the longest frame, from
    /// the input handled at its start to the picture shown.
    Milliseconds watch(Duration duration, const std::function<void()>& atFirstFrame = {}) {
        Milliseconds longest{};
        auto last = Clock::now();
        for (const auto end = last + duration; Clock::now() < end;) {
            const auto start = Clock::now();
            if (atFirstFrame && longest == Milliseconds{})
                atFirstFrame();
            game_->advance(start - std::exchange(last, start));
            renderer_->render(game_->stage().frame(), window_->pixelSize());
            window_->present();
            longest = std::max<Milliseconds>(longest, Clock::now() - start);
            std::this_thread::sleep_until(start + framePeriod);
        }
        return longest;
    }

    void tapWhere(const std::function<bool(const StageObject&)>& matches) {
        const auto objects = stageObjects(game_->stage());
        const auto found = std::find_if(objects.rbegin(), objects.rend(), matches);
        if (found == objects.rend())
            throw std::runtime_error("nothing to tap");
        game_->touch(TouchPhase::began, found->center());
        game_->touch(TouchPhase::ended, found->center());
    }

    void tapGlobal(int frame) {
        tapWhere([&](const StageObject& object) {
            return object.image == globalSheet.file && object.frame == frame;
        });
    }

    /// The board's cells, in order.
    std::vector<Vec2> cells() const {
        std::vector<Vec2> centers;
        for (const StageObject& object : stageObjects(game_->stage())) {
            if (object.image == globalSheet.file && object.frame == GlobalFrame::cell)
                centers.push_back(object.center());
        }
        return centers;
    }

    void tap(Vec2 position) {
        game_->touch(TouchPhase::began, position);
        game_->touch(TouchPhase::ended, position);
    }

    Application& app() { return game_->app(); }

private:
    static void silence(std::string_view) {}

    TemporaryFolder data_;
    std::unique_ptr<RunResources> resources_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;
    VirtualSystem system_{"en", silence};
    std::unique_ptr<MixerAudio> audio_;
    LocalCalendar calendar_;
    std::unique_ptr<SaveWriter> writer_;
    std::unique_ptr<NativeGame> game_;
};

void longestFrames(benchmark::State& state) {
    const auto delay = std::to_string(state.range(0));
    const bool savesBeside = state.range(1) != 0;
    for ([[maybe_unused]] const auto iteration : state) {
        setenv("FSYNC_DELAY_MS", delay.c_str(), 1);
        {
            TimedGame game("55", savesBeside);
            const std::vector<Vec2> cells = game.cells();
            game.tap(cells.at(0));
            game.watch(200ms);
            state.counters["winMs"] = game.watch(timeWatched, [&] { game.tap(cells.at(1)); }).count();
            if (game.app().myModule.progress.lastLevel[rules::Mode::classic] != 31)
                state.SkipWithError("the level was not won");
        }
        {
            TimedGame game("551233", savesBeside);
            const std::vector<Vec2> cells = game.cells();
            game.tap(cells.at(0));
            game.tap(cells.at(1));
            game.watch(1500ms);
            game.tapGlobal(GlobalFrame::gameSettings);
            game.watch(1s);
            state.counters["leaveMs"] =
                game.watch(timeWatched, [&] { game.tapGlobal(GlobalFrame::home); }).count();
            if (game.app().scenes.currentName() != sceneName::menu)
                state.SkipWithError("the board was not left");
        }
        unsetenv("FSYNC_DELAY_MS");
    }
}

BENCHMARK(longestFrames)
    ->ArgNames({"fsyncDelayMs", "savesBeside"})
    ->Args({0, 1})
    ->Args({80, 1})
    ->Args({0, 0})
    ->Args({80, 0})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quarvel
