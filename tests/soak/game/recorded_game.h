// A game played through the driver's own commands, which are written down as a script that repeats the run.
#pragma once

#include "app/application.h"
#include "hosts/headless/driver.h"

#include <filesystem>
#include <fstream>
#include <map>

namespace quarvel::soak {

/// How a run begins.
struct Launch {
    /// The driver's options, without --data and --assets.
    std::vector<std::string> arguments;
    /// Names and contents that lie in the data folder before the first start.
    std::map<std::string, std::string> files;
};

class RecordedGame {
public:
    /// Starts the game in `folder`, on whatever saves an earlier run left there. It gets level data of its
    /// own, since the level tools write to them.
    RecordedGame(const Launch& launch, const std::filesystem::path& folder);

    /// A shell script that is complete after every command, so that it outlives a crash.
    static std::filesystem::path scriptIn(const std::filesystem::path& folder) {
        return folder / "script.sh";
    }
    static std::filesystem::path dataIn(const std::filesystem::path& folder) { return folder / "data"; }

    void send(const std::string& command);
    /// `command` is "down", "move", "up" or "tap".
    void touch(std::string_view command, Vec2 position);
    void tap(Vec2 position) { touch("tap", position); }
    void wheel(Vec2 position, float distance);
    void wait(Duration duration);
    void setDate(const rules::Date& date, std::chrono::seconds timeOfDay);
    /// Builds a frame's draw list, which changes nothing for the game.
    void draw();

    NativeGame& native() { return driver_->game(); }
    Application& app() { return native().app(); }
    const std::filesystem::path& data() const { return data_; }
    /// What has been printed since the last call.
    std::vector<std::string> takeConsole() { return std::exchange(console_, {}); }

private:
    void writeOpening(const Launch& launch);

    std::filesystem::path data_;
    std::ofstream script_;
    std::vector<std::string> console_;
    std::unique_ptr<Driver> driver_;
};

} // namespace quarvel::soak
