/*
 * Drives one game for its host: start() builds the Application over the stage, and from then on
 * time, touches, the wheel and keys reach that stage through here. They are dropped unless state_
 * is State::running, except that a new touch first wakes a suspended game. finger_ holds where a
 * finger is down, so that suspend() can cancel it.
 */
#include "hosts/native/native_game.h"

#include "app/application.h"

namespace quarvel {
namespace {

ScreenMetrics screenFor(const BuildInfo& build, PixelSize pixels) {
    return ScreenMetrics::fill(config::contentSize(build), pixels.toSize());
}

} // namespace

NativeGame::NativeGame(const Options& options, RunResources& resources, const Devices& devices)
    : options_(options), resources_(resources), devices_(devices),
      stage_(screenFor(options.build, devices.screen), 1, *resources.typesetter, devices.grabber),
      standIns_(stage_, devices.system, resources.files) {
    // The scale comes from the visible part of the stage's own screen, so it can be set only once
    // stage_ exists.
    stage_.setPixelsPerUnit(Viewport::fit(stage_.screen().visible, devices.screen).pixelsPerUnit());
}

NativeGame::~NativeGame() = default;

void NativeGame::start() {
    const Platform platform{.build = options_.build,
                            .system = devices_.system,
                            .files = resources_.files,
                            .audio = devices_.audio,
                            .calendar = devices_.calendar,
                            .dialogs = dialogs_,
                            .network = devices_.network ? *devices_.network : standIns_.network,
                            .mailForm = devices_.mailForm ? *devices_.mailForm : standIns_.mailForm,
                            .store = standIns_.store(),
                            .databases = &databases_,
                            .portal = &standIns_.portal};
    app_ = std::make_unique<Application>(stage_, platform, options_.launch, resources_.scenes);
    // Must come before advance(0ms) below, which does nothing in another state.
    state_ = State::running;
    app_->systemEvent(SystemEvent::applicationStart);
    advance(0ms);
}

void NativeGame::suspend() {
    if (state_ != State::running)
        return;
    // Must come before the state changes, since touch() drops what reaches a game that is not
    // running. The real end of that touch then finds finger_ empty and is ignored.
    if (finger_)
        touch(TouchPhase::cancelled, *finger_);
    state_ = State::suspended;
    app_->systemEvent(SystemEvent::applicationSuspend);
}

void NativeGame::resume() {
    if (state_ != State::suspended)
        return;
    state_ = State::running;
    app_->systemEvent(SystemEvent::applicationResume);
}

void NativeGame::exit() {
    if (state_ != State::running && state_ != State::suspended)
        return;
    state_ = State::exited;
    app_->systemEvent(SystemEvent::applicationExit);
}

void NativeGame::advance(Duration elapsed) {
    if (state_ == State::running)
        stage_.advance(elapsed);
}

void NativeGame::touch(TouchPhase phase, Vec2 position) {
    if (phase == TouchPhase::began)
        resume();
    if (state_ != State::running || (phase != TouchPhase::began && !finger_))
        return;
    const bool staysDown = phase == TouchPhase::began || phase == TouchPhase::moved;
    finger_ = staysDown ? std::optional(position) : std::nullopt;
    stage_.touch(phase, position);
}

void NativeGame::wheel(Vec2 position, float distance) {
    if (state_ == State::running)
        stage_.wheel(position, distance);
}

void NativeGame::key(const Key& key) {
    if (state_ == State::running && !dialogs_.current())
        stage_.key(key);
}

} // namespace quarvel
