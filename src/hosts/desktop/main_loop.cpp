/*
 * Drives the game on a single thread: it sleeps until an event comes or the stage has something to
 * do, advances the game by the time that has passed, hands over the queued events and draws if a
 * frame is due. stageTime_ records how far the game has been advanced and nextFrame_ the earliest
 * moment for another frame; the length of each sleep follows from both. Positions of the mouse are
 * turned from window coordinates into pixels and then into stage units before the game gets them.
 */
#include "hosts/desktop/main_loop.h"

#include "hosts/desktop/window.h"
#include "hosts/native/native_game.h"
#include "render/renderer.h"

#include <SDL.h>

#include <string>
#include <utility>

namespace quarvel {
namespace {

/// Empty for a key that the game does not know.
std::string keyName(const SDL_Keysym& key) {
    // SDL's codes for these keys are their ASCII characters, so the code itself is the name.
    if ((key.sym >= SDLK_a && key.sym <= SDLK_z) || (key.sym >= SDLK_0 && key.sym <= SDLK_9))
        return {static_cast<char>(key.sym)};
    if (key.sym >= SDLK_KP_1 && key.sym <= SDLK_KP_9)
        return {static_cast<char>('1' + (key.sym - SDLK_KP_1))};
    switch (key.sym) {
    // SDL numbers this key after SDLK_KP_9, so the sum above cannot cover it.
    case SDLK_KP_0: return "0";
    case SDLK_ESCAPE: return "escape";
    case SDLK_AC_BACK: return "back";
    case SDLK_LEFT: return "left";
    case SDLK_RIGHT: return "right";
    case SDLK_UP: return "up";
    case SDLK_DOWN: return "down";
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return "enter";
    case SDLK_BACKSPACE: return "deleteBack";
    case SDLK_SPACE: return "space";
    default: return "";
    }
}

bool waitForEvent(SDL_Event& event, std::optional<Duration> timeout) {
    if (!timeout)
        return SDL_WaitEvent(&event);
    // Rounded up, or the loop would wake just before its time and spin: 16.2 ms becomes 17. A time
    // already past becomes 0, which only polls, and the hour keeps the count within an int; after
    // it the loop merely goes round once more.
    const auto whole = std::chrono::ceil<std::chrono::milliseconds>(std::clamp<Duration>(*timeout, 0ms, 1h));
    return SDL_WaitEventTimeout(&event, static_cast<int>(whole.count()));
}

} // namespace

void MainLoop::tellEndedSaves() {
    SDL_Event wake{.type = SDL_USEREVENT};
    SDL_PushEvent(&wake);
}

void MainLoop::run() {
    game_.start();
    window_.show();
    stageTime_ = Clock::now();
    while (!game_.hasExited()) {
        SDL_Event event;
        bool hasEvent = waitForEvent(event, timeToSleep());
        // Before the events, or what they start would be taken to have run all through the sleep.
        catchUp();
        for (; hasEvent && !game_.hasExited(); hasEvent = SDL_PollEvent(&event))
            handle(event);
        if (!game_.hasExited() && stageTime_ >= nextFrame_)
            drawFrame();
    }
}

std::optional<Duration> MainLoop::timeToSleep() const {
    const Stage& stage = game_.stage();
    const auto idle = game_.isSuspended() ? std::nullopt : stage.idleTime();
    const Duration untilFrame = nextFrame_ - Clock::now();
    if (stage.needsFrame() && !isMinimized_)
        return untilFrame;
    if (!idle)
        return std::nullopt;
    // The idle time counts from stageTime_, so what has passed since is taken off. Waking before
    // nextFrame_ would be of no use, as nothing could be drawn yet.
    return std::max<Duration>(*idle - (Clock::now() - stageTime_), untilFrame);
}

void MainLoop::catchUp() {
    const auto now = Clock::now();
    // The exchange moves stageTime_ on and yields its old value in one step, so successive calls
    // neither lose time nor count any twice.
    game_.advance(now - std::exchange(stageTime_, now));
}

void MainLoop::drawFrame() {
    // Keeps the beat through a late wake-up, but makes up for no frames that were missed.
    const auto period = std::chrono::duration_cast<Clock::duration>(window_.framePeriod());
    // With a period of 16 ms and a frame due at 100, waking at 102 gives max(100, 98) + 16 = 116,
    // still on the beat. Waking at 150 gives max(100, 146) + 16 = 162, a new beat.
    nextFrame_ = std::max(nextFrame_, stageTime_ - period / 4) + period;

    Stage& stage = game_.stage();
    if (!stage.needsFrame() || isMinimized_)
        return;
    stage.setPixelsPerUnit(viewport().pixelsPerUnit());
    renderer_.render(stage.frame(), window_.pixelSize());
    window_.present();
}

// SDL reports a finger as the left mouse button too.
void MainLoop::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: return game_.exit();
    case SDL_USEREVENT: return game_.tellEndedSaves();
    case SDL_WINDOWEVENT: return handle(event.window);
    case SDL_MOUSEMOTION: return touch(TouchPhase::moved, event.motion.x, event.motion.y);
    case SDL_MOUSEWHEEL: return wheel(event.wheel.preciseY);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            touch(event.button.state == SDL_PRESSED ? TouchPhase::began : TouchPhase::ended, event.button.x,
                  event.button.y);
        return;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Repeats of a held key are dropped, so the game sees one down and one up for each press.
        if (const std::string name = keyName(event.key.keysym); !name.empty() && !event.key.repeat)
            game_.key({name, event.key.state == SDL_PRESSED ? KeyPhase::down : KeyPhase::up});
        return;
    }
}

void MainLoop::handle(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST: return game_.suspend();
    case SDL_WINDOWEVENT_FOCUS_GAINED: return game_.resume();
    case SDL_WINDOWEVENT_MINIMIZED: isMinimized_ = true; return game_.suspend();
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        // These events also come to a window that was not minimised, which must not resume the
        // game; hence the flag is tested as it is cleared.
        if (std::exchange(isMinimized_, false))
            game_.resume();
        [[fallthrough]];
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: return game_.stage().invalidate();
    }
}

void MainLoop::touch(TouchPhase phase, int x, int y) {
    const Vec2 position = viewport().toStage(window_.toPixels(x, y));
    // Only the beginning of a touch is held back. A drag that began in the picture may run onto a
    // bar, and the game still has to learn of its moves and its end.
    const bool beginsOnBlackBar = phase == TouchPhase::began && !viewport().view.contains(position);
    if (!beginsOnBlackBar)
        game_.touch(phase, position);
}

void MainLoop::wheel(float notches) {
    constexpr float screenSharePerNotch = 0.1f;
    int x = 0;
    int y = 0;
    SDL_GetMouseState(&x, &y);
    const Viewport picture = viewport();
    // For a visible height of 1000 units, one notch up gives -100.
    game_.wheel(picture.toStage(window_.toPixels(x, y)),
                -notches * screenSharePerNotch * picture.view.height());
}

Viewport MainLoop::viewport() const {
    return Viewport::fit(game_.stage().screen().visible, window_.pixelSize());
}

} // namespace quarvel
