// A whole game for a test to play, on a virtual clock and in a data folder of its own:
//
//     TestGame game({.build = builds::google, .scene = "skinScene", .locale = "de"});
//     game.press(frame(globalSheet, GlobalFrame::back));
//     EXPECT_EQ(game.scene(), "menu");
//     game.restart();
#pragma once

#include "app/application.h"
#include "hosts/headless/driver.h"
#include "hosts/headless/temporary_folder.h"
#include "support/query.h"

#include <gmock/gmock.h>

#include <map>

namespace quarvel::test {

namespace builds {
inline const BuildInfo storeless{};
inline const BuildInfo simulator{.isSimulator = true};
inline const BuildInfo google{.targetAppStore = AppStore::google};
inline const BuildInfo amazon{.targetAppStore = AppStore::amazon};
inline const BuildInfo apple{.platform = TargetPlatform::ios, .targetAppStore = AppStore::apple};
inline const BuildInfo win32{.platform = TargetPlatform::win32};

inline BuildInfo web(std::string portal = "none") {
    return {.platform = TargetPlatform::html5, .website = std::move(portal)};
}
} // namespace builds

inline constexpr PixelSize portrait = portraitWindow;
inline constexpr PixelSize landscape{1280, 720};

struct GameSetup {
    BuildInfo build;
    /// Nothing is the build's usual window.
    std::optional<PixelSize> window;
    /// Opens in place of the menu, with `mode` chosen.
    std::string scene;
    rules::Mode mode = rules::Mode::classic;
    DeveloperSetting developer = DeveloperSetting::none;
    rules::Mode exportedTable = LaunchOptions{}.exportedTable;
    /// The one that the game is opened through.
    std::optional<NotificationEvent> notification;
    std::string date = "2026-03-05T12:00:00";
    std::string locale = "en";
    std::uint64_t seed = 1;
    ServiceSettings settings;
    /// Names and contents that lie in the application-support folder before the first start.
    std::map<std::string, std::string> files;
    /// Another resource folder than the project's.
    std::filesystem::path assets;
    /// Scenes of the test's own. One with the name of a real scene takes its place.
    std::vector<SceneEntry> extraScenes;
    /// Scripts the stand-ins before every start.
    std::function<void(StandIns&)> prepare;
    /// As the command line gives it.
    AdsStandIn::Video videos = AdsStandIn::Video::rewarded;
    /// False stops at the first instant of the loading scene.
    bool waitsForLoading = true;
    Driver::Captures captures = Driver::Captures::blank;
};

/// Where something that is asked for cannot be done, the test fails with the reason and goes on.
class TestGame {
public:
    /// Starts the game and waits until the scene after the loading bar has just been shown.
    explicit TestGame(GameSetup setup = {});

    // Time.

    void wait(Duration duration) { driver_->wait(duration); }
    /// Frame by frame. False when `limit` has passed first.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, Duration limit = 30s);
    void waitFor(const Query& query, Duration limit = 30s);
    /// Until that scene is the current one and its transition has ended.
    void waitForScene(std::string_view name, Duration limit = 30s);
    /// Sets the wall clock, as "2026-03-06T09:00:00"; no time passes for the game's timers.
    void setDate(const std::string& date);

    // Input, in stage coordinates. Only press() and drag() take time.

    void down(Vec2 position) { driver_->touch(TouchPhase::began, position); }
    void move(Vec2 position) { driver_->touch(TouchPhase::moved, position); }
    void up(Vec2 position) { driver_->touch(TouchPhase::ended, position); }
    void tap(Vec2 position) { driver_->tap(position); }
    void tap(const Query& query);
    /// Taps, and waits a second for the button to act and for what it starts to settle.
    void press(const Query& query);
    /// At an even speed, lifting the finger at once.
    void drag(Vec2 from, Vec2 to, Duration duration = 200ms);
    void wheel(Vec2 position, float distance) { driver_->wheel(position, distance); }
    void key(const std::string& name) { driver_->key(name); }
    void answer(std::string_view alertButton);

    // Life cycle. A start ends all references into the run before it, and the wall clock goes on.

    void suspend() { driver_->game().suspend(); }
    void resume() { driver_->game().resume(); }
    void exit() { driver_->game().exit(); }
    bool hasExited() const { return driver_->game().hasExited(); }
    /// Starts anew on the same saves, from `setup` as it is now. A game that still runs is killed unwarned.
    void start();
    /// Exits in good order, and starts.
    void restart();

    // What a player sees and hears. An object whose centre is clipped away or off the screen is not seen.

    const std::string& scene() const { return app().scenes.currentName(); }
    bool sees(const Query& query) const { return !findAll(query).empty(); }
    /// From back to front. A text with a shadow is there twice.
    std::vector<StageObject> findAll(const Query& query) const;
    /// The frontmost.
    StageObject find(const Query& query) const;
    /// Everything, the clipped too.
    std::vector<StageObject> objects() const { return stageObjects(app().stage); }
    /// From back to front, a shadow and its text as one.
    std::vector<std::string> texts() const;
    const Alert* alert() const { return driver_->game().dialogs().current(); }
    /// What has been played since the last call, as "tapCell" for "assets/sounds/tapCell.mp3".
    std::vector<std::string> sounds();
    /// Writes a PNG file of the screen, to look at.
    void shot(const std::filesystem::path& file);

    // Behind the screen.

    /// The lines of this run.
    const std::vector<std::string>& console() const { return console_; }
    /// Nothing when it is not there.
    std::optional<std::string> readFile(std::string_view name,
                                        Folder folder = Folder::applicationSupport) const;
    void writeFile(std::string_view name, std::string_view contents,
                   Folder folder = Folder::applicationSupport);

    Application& app() const { return driver_->game().app(); }
    StandIns& standIns() const { return driver_->game().standIns(); }
    Driver& driver() const { return *driver_; }
    /// The current scene, which must be a `T`.
    template <typename T>
    T& sceneAs() const {
        return dynamic_cast<T&>(*app().scenes.current());
    }

    GameSetup setup;

private:
    TemporaryFolder data_;
    std::vector<std::string> console_;
    std::unique_ptr<Driver> driver_;
};

} // namespace quarvel::test
