// The desktop game.
#include "hosts/desktop/desktop_system.h"
#include "hosts/desktop/heap.h"
#include "hosts/desktop/main_loop.h"
#include "hosts/desktop/mixer_audio.h"
#include "hosts/desktop/quit_signals.h"
#include "hosts/desktop/save_writer.h"
#include "hosts/desktop/window.h"
#include "hosts/mail/xdg_mail_form.h"
#include "hosts/native/native_game.h"
#include "hosts/native/program.h"
#include "hosts/scenes/scene_tables.h"
#include "hosts/tcp/tcp_network.h"
#include "render/renderer.h"

#include <future>

namespace quarvel {
namespace {

void setIcon(Window& window, const Files& files) {
    if (auto icon = readImage(files, "assets/img/icon.png"))
        window.setIcon(std::move(*icon));
}

std::optional<rules::Error> play(const Options& options) {
    holdQuitSignals();
    returnLargeBlocksToSystem();
    auto resources = RunResources::open(options, allScenes());
    if (!resources)
        return rules::Error{resources.error()};
    // The largest part of the first picture is decoded while the window opens, which takes about as long.
    auto background =
        std::async(std::launch::async, [&] { return readImage(resources->files, config::backgroundFile); });
    auto opened = Window::open(options.window, options.build.platform == TargetPlatform::win32);
    if (!opened)
        return rules::Error{opened.error()};
    Window& window = **opened;
    setIcon(window, resources->files);

    const QuitSignalListener quitSignals;
    Renderer renderer(resources->files, printToConsole);
    DesktopSystem system(window, options.window.has_value());
    MixerAudio audio(resources->files, system);
    LocalCalendar calendar;
    TcpNetwork network;
    XdgMailForm mailForm(printToConsole);
    SaveWriter saves(resources->files, MainLoop::tellEndedSaves);
    NativeGame game(options, *resources,
                    {window.layoutSize(), renderer, system, audio, calendar, &network, &mailForm}, saves);
    if (auto bitmap = background.get())
        renderer.textures().supply(std::string(config::backgroundFile), *std::move(bitmap));
    MainLoop(window, renderer, game).run();
    return std::nullopt;
}

/// Started from the desktop, the game has no console to say why it cannot start on.
void showFailure(const std::string& sentence) {
    // Nothing is left to save, and the box must not outlast a Ctrl-C.
    releaseQuitSignals();
    Window::showMessage(sentence);
}

} // namespace
} // namespace quarvel

int main(int argumentCount, char** arguments) {
    return quarvel::runProgram(quarvel::Program::game, argumentCount, arguments, quarvel::play,
                               quarvel::showFailure);
}
