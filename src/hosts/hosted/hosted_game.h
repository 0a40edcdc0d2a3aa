// The game as every host runs it: the stage, the stand-ins, the application and its life cycle.
#pragma once

#include "app/launch_options.h"
#include "app/scene_entry.h"
#include "app/storage/save_files.h"
#include "engine/stage.h"
#include "hosts/alert/stage_dialogs.h"
#include "hosts/stand_ins/stand_ins.h"
#include "render/viewport.h"

#include <memory>
#include <optional>
#include <vector>

namespace quarvel {

class Application;

/// Which game is run, and from which files.
struct RunSetup {
    BuildInfo build;
    LaunchOptions launch;
    std::vector<SceneEntry> scenes;
    Files& files;
    Typesetter& typesetter;
    /// Null in the browser.
    LevelDatabases* databases = nullptr;
    /// How the stand-ins' rewarded videos end.
    AdsStandIn::Video videos = AdsStandIn::Video::rewarded;
};

/// What differs between a run in a window, one in a page and one without either.
struct Devices {
    PixelSize screen;
    FrameGrabber& grabber;
    System& system;
    Audio& audio;
    Calendar& calendar;
    /// Null for the stand-ins.
    Network* network = nullptr;
    MailForm* mailForm = nullptr;
    Portal* portal = nullptr;
};

/// Keeps the life-cycle events in a phone's order, whatever order the host's own come in. As on a phone, a
/// suspended game stands still; it has closed its database and must not run on.
class HostedGame {
public:
    /// What the setup and the devices refer to must outlive it.
    HostedGame(RunSetup setup, const Devices& devices);
    ~HostedGame();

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
    /// "escape" is the back key, except to the level tools.
    void key(const Key& key);
    /// Tells the player of a save that failed after it was handed over.
    void tellEndedSaves();

    Stage& stage() { return stage_; }
    StageDialogs& dialogs() { return dialogs_; }
    StandIns& standIns() { return standIns_; }
    /// From start() on.
    Application& app() { return *app_; }

private:
    enum class State { created, running, suspended, exited };

    /// What the game saves within one call from the host goes to the disk as one set.
    SaveFiles::Batch saves();

    const RunSetup setup_;
    const Devices devices_;
    Stage stage_;
    StageDialogs dialogs_{stage_};
    StandIns standIns_;
    std::unique_ptr<Application> app_;
    State state_ = State::created;
    /// Where the finger is, while it is down.
    std::optional<Vec2> finger_;
};

} // namespace quarvel
