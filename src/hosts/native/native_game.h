// The game as the desktop program and the driver both run it.
#pragma once

#include "engine/stage.h"
#include "hosts/alert/stage_dialogs.h"
#include "hosts/native/run_resources.h"
#include "hosts/sqlite/sqlite_databases.h"
#include "hosts/stand_ins/stand_ins.h"

#include <memory>
#include <optional>

namespace quarvel {

class Application;

/// What differs between a run in a window and one without.
struct Devices {
    PixelSize screen;
    FrameGrabber& grabber;
    System& system;
    Audio& audio;
    Calendar& calendar;
    /// Null for their stand-ins.
    Network* network = nullptr;
    MailForm* mailForm = nullptr;
};

/// Keeps the life-cycle events in a phone's order, whatever order the host's own come in. As on a phone, a
/// suspended game stands still; it has closed its database and must not run on.
class NativeGame {
public:
    /// The resources and the devices must outlive it.
    NativeGame(const Options& options, RunResources& resources, const Devices& devices);
    ~NativeGame();

    /// Makes the application and sends it applicationStart. The stand-ins can be scripted before.
    void start();
    void suspend();
    void resume();
    void exit();
    bool isSuspended() const { return state_ == State::suspended; }
    bool hasExited() const { return state_ == State::exited; }

    void advance(Duration elapsed);
    /// A touch that begins resumes a suspended game. Later phases count only while the finger is down.
    void touch(TouchPhase phase, Vec2 position);
    void wheel(Vec2 position, float distance);
    void key(const Key& key);

    Stage& stage() { return stage_; }
    StageDialogs& dialogs() { return dialogs_; }
    StandIns& standIns() { return standIns_; }
    /// From start() on.
    Application& app() { return *app_; }

private:
    enum class State { created, running, suspended, exited };

    const Options options_;
    RunResources& resources_;
    const Devices devices_;
    Stage stage_;
    StageDialogs dialogs_{stage_};
    StandIns standIns_;
    SqliteDatabases databases_;
    std::unique_ptr<Application> app_;
    State state_ = State::created;
    /// Where the finger is, while it is down.
    std::optional<Vec2> finger_;
};

} // namespace quarvel
