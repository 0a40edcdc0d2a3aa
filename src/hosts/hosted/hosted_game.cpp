/*
 * Passes the host's calls on to the application and the stage only in the states that allow them.
 * start() makes the application and sets the state to running; the other calls check the state, or
 * app_ itself, before they use it. Calls that can run game code first open a batch through
 * saves(), which lives until the game code has returned.
 */
#include "hosts/hosted/hosted_game.h"

#include "app/application.h"

#include <utility>

namespace quarvel {

// setup_ and devices_ are declared before stage_ and standIns_, whose initializers read them;
// moving the declarations would break this.
HostedGame::HostedGame(RunSetup setup, const Devices& devices)
    : setup_(std::move(setup)), devices_(devices),
      stage_(ScreenMetrics::fill(config::contentSize(setup_.build), devices.screen.toSize()), 1,
             setup_.typesetter, devices.grabber),
      standIns_(stage_, devices.system, setup_.files) {
    stage_.setPixelsPerUnit(Viewport::fit(stage_.screen().visible, devices.screen).pixelsPerUnit());
    standIns_.endVideos(setup_.videos);
}

// Defined here, where Application is a complete type, as unique_ptr needs to delete it.
HostedGame::~HostedGame() = default;

void HostedGame::start() {
    const Platform platform{.build = setup_.build,
                            .system = devices_.system,
                            .files = setup_.files,
                            .audio = devices_.audio,
                            .calendar = devices_.calendar,
                            .dialogs = dialogs_,
                            .network = devices_.network ? *devices_.network : standIns_.network,
                            .mailForm = devices_.mailForm ? *devices_.mailForm : standIns_.mailForm,
                            .store = standIns_.store(),
                            .databases = setup_.databases,
                            .portal = devices_.portal ? devices_.portal : &standIns_.portal};
    app_ = std::make_unique<Application>(stage_, platform, setup_.launch, setup_.scenes);
    state_ = State::running;
    {
        // The braces end this batch before advance() opens its own.
        const SaveFiles::Batch batch = saves();
        app_->systemEvent(SystemEvent::applicationStart);
    }
    // Needs the running state set above, or it would return at once.
    advance(0ms);
}

SaveFiles::Batch HostedGame::saves() {
    return app_->myModule.saves.batch();
}

void HostedGame::suspend() {
    if (state_ != State::running)
        return;
    // Comes before the state changes, since touch() ignores a cancelled phase once the game is
    // suspended.
    if (finger_)
        touch(TouchPhase::cancelled, *finger_);
    state_ = State::suspended;
    const SaveFiles::Batch batch = saves();
    app_->systemEvent(SystemEvent::applicationSuspend);
}

void HostedGame::resume() {
    if (state_ != State::suspended)
        return;
    state_ = State::running;
    const SaveFiles::Batch batch = saves();
    app_->systemEvent(SystemEvent::applicationResume);
}

void HostedGame::exit() {
    // A suspended game exits without a resume first, and a second call does nothing.
    if (state_ != State::running && state_ != State::suspended)
        return;
    state_ = State::exited;
    const SaveFiles::Batch batch = saves();
    app_->systemEvent(SystemEvent::applicationExit);
}

void HostedGame::advance(Duration elapsed) {
    if (state_ != State::running)
        return;
    const SaveFiles::Batch batch = saves();
    stage_.advance(elapsed);
}

void HostedGame::touch(TouchPhase phase, Vec2 position) {
    if (phase == TouchPhase::began)
        resume();
    // Also stops a touch that began before start() or after exit(), as resume() leaves those
    // states alone.
    if (state_ != State::running || (phase != TouchPhase::began && !finger_))
        return;
    const bool staysDown = phase == TouchPhase::began || phase == TouchPhase::moved;
    // An ended or cancelled phase clears the finger, so a later move is dropped until a new touch
    // begins.
    finger_ = staysDown ? std::optional(position) : std::nullopt;
    const SaveFiles::Batch batch = saves();
    stage_.touch(phase, position);
}

void HostedGame::wheel(Vec2 position, float distance) {
    if (state_ != State::running)
        return;
    const SaveFiles::Batch batch = saves();
    stage_.wheel(position, distance);
}

void HostedGame::tellEndedSaves() {
    // Can be called before start(), when there is no application yet.
    if (app_)
        app_->myModule.saves.tellEndedSaves();
}

void HostedGame::key(const Key& key) {
    // While a dialog is open, no key reaches the stage.
    if (state_ != State::running || dialogs_.current())
        return;
    const bool isBack = key.name == "escape" && !app_->isLevelEditor;
    const SaveFiles::Batch batch = saves();
    stage_.key(isBack ? Key{"back", key.phase} : key);
}

} // namespace quarvel
