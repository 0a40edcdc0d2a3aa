// Feeds the game the window's events and the passing time, and draws when something has changed.
#pragma once

#include "engine/input.h"
#include "render/viewport.h"

#include <chrono>
#include <optional>

union SDL_Event;
struct SDL_WindowEvent;

namespace quarvel {

class NativeGame;
class Renderer;
class Window;

class MainLoop {
public:
    MainLoop(Window& window, Renderer& renderer, NativeGame& game)
        : window_(window), renderer_(renderer), game_(game) {}

    /// Returns when the game has exited.
    void run();
    /// From any thread: a save has failed beside the frames, which the game is to tell the player of.
    static void tellEndedSaves();

private:
    using Clock = std::chrono::steady_clock;

    /// How long there is nothing to do; nothing means until the next event.
    std::optional<Duration> timeToSleep() const;
    void catchUp();
    void drawFrame();

    void handle(const SDL_Event& event);
    void handle(const SDL_WindowEvent& event);
    void touch(TouchPhase phase, int x, int y);
    void wheel(float notches);

    Viewport viewport() const;

    Window& window_;
    Renderer& renderer_;
    NativeGame& game_;
    /// The moment that the stage has been advanced to.
    Clock::time_point stageTime_ = Clock::now();
    /// Holds the frame rate down where the driver does not wait for the screen.
    Clock::time_point nextFrame_ = stageTime_;
    bool isMinimized_ = false;
};

} // namespace quarvel
