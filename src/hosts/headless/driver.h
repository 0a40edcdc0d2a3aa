// The whole game without a window, on a virtual clock: the same calls give the same run.
#pragma once

#include "hosts/headless/virtual_devices.h"
#include "hosts/native/native_game.h"
#include "hosts/offscreen/offscreen_renderer.h"

namespace quarvel {

class Driver {
public:
    /// What the game gets when it takes a picture of its own stage. Blank ones need no OpenGL.
    enum class Captures { drawn, blank };

    /// The game waits for start(), so that its stand-ins can be scripted.
    Driver(const Options& options, RunResources resources, VirtualSystem::Console console,
           Captures captures = Captures::drawn);

    void start();
    /// Starts anew on the same saves while the wall clock goes on. A game that still runs is killed
    /// unwarned. Ends all references into it.
    void startAgain();
    /// In frames of 1/60 s, the last of them as much shorter as it takes.
    void wait(Duration duration);

    // Input takes no time, but what it has queued for "at once" has run when these return.

    void touch(TouchPhase phase, Vec2 position);
    void tap(Vec2 position);
    void wheel(Vec2 position, float distance);
    /// Presses and releases it.
    void key(const std::string& name);
    /// Presses the alert's button with that label. False when there is none.
    [[nodiscard]] bool answer(std::string_view label);

    /// A notification that the player opens brings a suspended game to the front.
    void notify(const NotificationEvent& event);

    /// What a window would show.
    rules::Result<Bitmap> picture();
    /// Writes that as a PNG file. Returns the reason when it failed.
    [[nodiscard]] std::optional<rules::Error> shot(const std::filesystem::path& file);

    NativeGame& game() { return *game_; }
    Files& files() { return resources_.files; }
    VirtualCalendar& calendar() { return calendar_; }
    RecordingAudio& audio() { return audio_; }
    const VirtualSystem& system() const { return system_; }

private:
    struct BlankGrabber final : FrameGrabber {
        Bitmap grab(const DrawList&, int width, int height) override { return Bitmap::blank(width, height); }
    };

    void makeGame();
    void step(std::chrono::microseconds elapsed = {});

    const Options options_;
    const Captures captures_;
    RunResources resources_;
    PixelSize window_;
    VirtualSystem system_;
    VirtualCalendar calendar_;
    RecordingAudio audio_{resources_.files};
    OffscreenRenderer renderer_;
    BlankGrabber blankGrabber_;
    std::optional<NativeGame> game_;
};

} // namespace quarvel
