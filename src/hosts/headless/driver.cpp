/*
 * Passes input to the game and moves it on through step(), which gives the calendar and the game
 * the same time and then carries out an exit that was asked for. wait() steps frame by frame,
 * while input steps by zero. The game sits in an optional beside its devices, so startAgain() can
 * replace it while the calendar and the files stay. The constructor only builds the game; start()
 * has to come before any input.
 */
#include "hosts/headless/driver.h"

#include "app/application.h"

#include <algorithm>
#include <fstream>

namespace quarvel {
namespace {

using std::chrono::microseconds;

// Rounded up to whole microseconds: at 60 frames a second, 16667.
constexpr auto framePeriod = std::chrono::ceil<microseconds>(Duration(1s) / config::framesPerSecond);

PixelSize windowFor(const Options& options) {
    const bool fillsScreen = options.build.platform == TargetPlatform::win32;
    return options.window.value_or(fillsScreen ? fullScreenWindow : portraitWindow);
}

} // namespace

Driver::Driver(const Options& options, RunResources resources, VirtualSystem::Console console,
               Captures captures)
    : options_(options), captures_(captures), resources_(std::move(resources)), window_(windowFor(options)),
      system_(languageOf(options.locale), console), calendar_(parseDateTime(options.date).value()),
      renderer_(resources_.files, std::move(console)) {
    makeGame();
}

void Driver::start() {
    game_->start();
    step();
}

void Driver::startAgain() {
    // As a new process would, which starts with what the disk holds.
    resources_.files.forgetUnsaved();
    makeGame();
    // A request left from the last run would end the new game at its first step.
    system_.forgetExitRequest();
    audio_.resume();
    start();
}

void Driver::wait(Duration duration) {
    // 40 ms become steps of 16667, 16667 and 6666 microseconds. Zero or less makes no step.
    for (auto left = std::chrono::round<microseconds>(duration); left > 0us; left -= framePeriod)
        step(std::min(left, framePeriod));
}

void Driver::touch(TouchPhase phase, Vec2 position) {
    game_->touch(phase, position);
    step();
}

void Driver::tap(Vec2 position) {
    touch(TouchPhase::began, position);
    touch(TouchPhase::ended, position);
}

void Driver::wheel(Vec2 position, float distance) {
    game_->wheel(position, distance);
    step();
}

void Driver::key(const std::string& name) {
    for (const KeyPhase phase : {KeyPhase::down, KeyPhase::up}) {
        game_->key({name, phase});
        step();
    }
}

bool Driver::answer(std::string_view label) {
    const Alert* alert = game_->dialogs().current();
    if (!alert)
        return false;
    // Of two equal labels the first is pressed; its position in the list is what the dialogs get
    // as the answer.
    const auto button = std::find(alert->buttons.begin(), alert->buttons.end(), label);
    if (button == alert->buttons.end())
        return false;
    game_->resume();
    game_->dialogs().answer(static_cast<int>(button - alert->buttons.begin()));
    step();
    return true;
}

void Driver::notify(const NotificationEvent& event) {
    if (event.applicationState == NotificationEvent::State::inactive)
        game_->resume();
    game_->app().notification(event);
    step();
}

rules::Result<Bitmap> Driver::picture() {
    if (auto error = renderer_.start())
        return *error;
    // Text sharpens over its first few frames at rest, which a window would have drawn by now.
    constexpr int mostFrames = 20;
    Stage& stage = game_->stage();
    // The limit ends the loop for a stage that never comes to rest.
    for (int frame = 0; frame < mostFrames && stage.needsFrame(); ++frame)
        stage.frame();
    return renderer_.grab(stage.frame(), window_.width, window_.height);
}

std::optional<rules::Error> Driver::shot(const std::filesystem::path& file) {
    const auto bitmap = picture();
    if (!bitmap)
        return rules::Error{bitmap.error()};
    std::ofstream output(file, std::ios::binary);
    // The flush brings a late write error into the stream's state before it is tested.
    if (!(output << encodePng(*bitmap) << std::flush))
        return rules::Error{"cannot write " + file.string()};
    return std::nullopt;
}

void Driver::makeGame() {
    FrameGrabber& grabber =
        captures_ == Captures::drawn ? static_cast<FrameGrabber&>(renderer_) : blankGrabber_;
    // emplace() destroys a game that is already there without calling its exit().
    game_.emplace(options_, resources_, Devices{window_, grabber, system_, audio_, calendar_});
}

void Driver::step(microseconds elapsed) {
    // The calendar goes first, so that the game finds the new time when it advances.
    calendar_.advance(elapsed);
    game_->advance(elapsed);
    if (system_.isExitRequested())
        game_->exit();
}

} // namespace quarvel
