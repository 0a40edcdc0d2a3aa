// The memory of the desktop game, with its window and sound, while 200 levels are won by taps in one run
// and the other screens are visited. Needs a display, and runs in the project's root.

#include "app/application.h"
#include "app/sheets.h"
#include "app/texts/language.h"
#include "board/view/board_view.h"
#include "desktop/memory.h"
#include "hosts/desktop/desktop_system.h"
#include "hosts/desktop/heap.h"
#include "hosts/desktop/mixer_audio.h"
#include "hosts/desktop/window.h"
#include "hosts/headless/stage_objects.h"
#include "hosts/headless/temporary_folder.h"
#include "hosts/headless/virtual_devices.h"
#include "hosts/native/native_game.h"
#include "hosts/scenes/scene_tables.h"
#include "render/renderer.h"
#include "solutions/solutions.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>

namespace quarvel {
namespace {

constexpr rules::Mode mode = rules::Mode::classic;
// Growth is counted from the end of this level, so whatever the first ten levels load does not
// show up as growth. It must lie between 1 and lastLevel, or the baseline in measure() stays 0.
constexpr int earlyLevel = 10;
constexpr int lastLevel = 200;

// Walks the display tree depth first and returns the first board it meets, or null when there is
// none. The tree keeps ownership, so the pointer is good only while that board stays in it.
BoardView* boardIn(const Group& group) {
    for (const auto& child : group.children()) {
        if (auto* view = dynamic_cast<BoardView*>(child.get()))
            return view;
        const auto* inner = dynamic_cast<const Group*>(child.get());
        if (BoardView* view = inner ? boardIn(*inner) : nullptr)
            return view;
    }
    return nullptr;
}

/// Plays the stored winning lines as fast as the machine can. It draws far fewer frames than a player would
/// see, but some of every move and of every win, so that all their pictures and glyphs become textures.
class Player {
public:
    Player(NativeGame& game, Window& window, Renderer& renderer)
        : game_(game), window_(window), renderer_(renderer) {}

    // Moves game time on in whole steps of 100 ms without drawing anything. A duration between two
    // steps is rounded up: 250 ms advances the game by 300 ms. Zero or less does nothing.
    void wait(Duration duration) {
        constexpr Duration step = 100ms;
        for (; duration > 0ms; duration -= step)
            game_.advance(step);
    }

    // Taps through one level's stored line and tells from the saved progress whether it was won.
    // The level must already be on the stage, since nothing here opens it.
    bool win(int level) {
        for (const solutions::Step& step : solutions::winningLine(mode, level)) {
            wait(3s);
            // An empty step stands for a press on the add button, any other for a pair of tiles.
            if (step) {
                tapTile(step->first);
                tapTile(step->second);
            } else {
                tapWhere([](const StageObject& object) {
                    return object.image == bttnsSheet.file && object.frame == ItemFrame::add;
                });
            }
            watch(200ms);
        }
        // Twelve frames spread over six seconds of game time, so that the win is drawn at several
        // of its stages.
        for (int frame = 0; frame < 12; ++frame)
            watch(500ms);
        tapWhere([&](const StageObject& object) {
            return object.text == language::continueText[game_.app().lang()];
        });
        watch(1s);
        // After level 10 is won the progress must read 11. A tap that found no target is not
        // reported by tapWhere(), so it comes to light here.
        return game_.app().myModule.progress.lastLevel[mode] == level + 1;
    }

    void visit(std::string_view scene) {
        game_.app().scenes.gotoScene(scene);
        for (int frame = 0; frame < 4; ++frame)
            watch(500ms);
    }

private:
    // Draws exactly one frame, however long the duration, and only after the game has moved on.
    void watch(Duration duration) {
        wait(duration);
        renderer_.render(game_.stage().frame(), window_.pixelSize());
        window_.present();
    }

    void tap(Vec2 position) {
        game_.touch(TouchPhase::began, position);
        game_.touch(TouchPhase::ended, position);
    }

    // Searches from the end of the list, so the last of several matching objects gets the tap.
    // Without a match it does nothing.
    void tapWhere(const std::function<bool(const StageObject&)>& matches) {
        const auto objects = stageObjects(game_.stage());
        if (const auto found = std::find_if(objects.rbegin(), objects.rend(), matches);
            found != objects.rend())
            tap(found->center());
    }

    // Looks the board up anew for each tap, so no pointer is kept from one level to the next. The
    // tile's center is read only after the scroll has been waited out, because scrolling changes
    // where the tile is.
    void tapTile(rules::TileIndex index) {
        BoardView& view = *boardIn(game_.stage().root());
        wait(view.scrollToShow(index, index));
        tap(view.tile(index).center());
    }

    // None of these is owned, so all three must outlive the player.
    NativeGame& game_;
    Window& window_;
    Renderer& renderer_;
};

void measure(benchmark::State& state, Player& player) {
    double early = 0;
    for (int level = 1; level <= lastLevel; ++level) {
        if (!player.win(level))
            return state.SkipWithError(("level " + std::to_string(level) + " was not won").c_str());
        if (level == earlyLevel)
            early = residentMemory(getpid()).now;
    }
    // Read before the other screens are visited, so that percentGrown compares play with play.
    const double late = residentMemory(getpid()).now;
    for (const std::string_view scene : {sceneName::skinScene, sceneName::helpScene, sceneName::menu,
                                         sceneName::dailyScene, sceneName::scoreScene, sceneName::miniScene,
                                         sceneName::dosMil48, sceneName::secretCode, sceneName::game})
        player.visit(scene);
    state.counters["MBAfter10"] = early;
    state.counters["MBAfter200"] = late;
    // From 200 MB to 230 MB gives 15.
    state.counters["percentGrown"] = 100 * (late / early - 1);
    // The peak covers the whole life of the process, with the start and the visits to the other
    // screens.
    state.counters["peakMB"] = residentMemory(getpid()).peak;
}

void twoHundredLevels(benchmark::State& state) {
    returnLargeBlocksToSystem();
    const TemporaryFolder data;
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the game starts.
    std::ofstream(data.path() / "app.json") << R"({"primeraVez": 0})";
    const Options options{.data = data.path(), .launch = {.firstScene = std::string(sceneName::game)}};
    auto resources = RunResources::open(options, allScenes());
    auto opened = Window::open(portraitWindow, false);
    if (!resources || !opened)
        return state.SkipWithError((resources ? opened.error() : resources.error()).c_str());

    const auto silence = [](std::string_view) {};
    // Each object from here on is built on those above it. They are destroyed in reverse, so the
    // game goes before the devices, the window and the resources it uses.
    Window& window = **opened;
    Renderer renderer(resources->files, silence);
    VirtualSystem system("en", silence);
    MixerAudio audio(resources->files, system);
    LocalCalendar calendar;
    NativeGame game(options, *resources, {window.layoutSize(), renderer, system, audio, calendar});
    game.start();
    window.show();

    Player player(game, window, renderer);
    player.wait(5s);
    for ([[maybe_unused]] const auto iteration : state)
        measure(state, player);
}

// Once only: a second iteration would expect to win level 1 in a game whose progress already
// stands at 201.
BENCHMARK(twoHundredLevels)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace quarvel
