/*
 * Runs a driver inside the test process and writes down what it is told. The constructor prepares
 * the folder, the saves and the head of the script before it starts the driver; after that,
 * touches, wheel turns, waits and dates become text commands that are written first and run
 * second. A crash therefore leaves the command that caused it as the script's last line. Drawing
 * alone bypasses this path.
 */
#include "soak/game/recorded_game.h"

#include "hosts/headless/protocol.h"
#include "hosts/scenes/scene_tables.h"

#include <fmt/format.h>

#include <stdexcept>

namespace quarvel::soak {
namespace {

namespace fs = std::filesystem;

/// Links to all that the game only reads, and a copy of the level data.
void makeResourceFolder(const fs::path& folder) {
    // Nothing is created if the folder is already there, so a later run in it keeps the links and
    // the level data as they were left.
    if (!fs::create_directories(folder / "assets"))
        return;
    // The names are relative to the working directory, but a link's target is resolved from the
    // link's own folder, hence the absolute paths.
    for (const char* name : {"splashScreen.png", "bitmapFont"})
        fs::create_symlink(fs::absolute(name), folder / name);
    for (const fs::path& part : fs::directory_iterator("assets")) {
        // The iterator's paths begin with "assets", so the copy lands in that subfolder. This form
        // of copy takes the files directly in the database folder, not its subfolders.
        if (part.filename() == "database")
            fs::copy(part, folder / part);
        else
            fs::create_symlink(fs::absolute(part), folder / part);
    }
}

Options optionsFor(const Launch& launch, const fs::path& folder) {
    // A launch with arguments that do not parse is a mistake in the test's own code, hence the
    // logic error.
    auto parsed = parseOptions(Program::driver, launch.arguments);
    if (const auto* error = std::get_if<rules::Error>(&parsed))
        throw std::logic_error(error->message);
    Options options = std::get<Options>(std::move(parsed));
    options.data = RecordedGame::dataIn(folder);
    options.assets = folder / "resources";
    return options;
}

// Only a space brings quotes, so words must not rely on it for other characters special to the
// shell.
std::string quoted(const std::string& word) {
    return word.find(' ') == std::string::npos ? word : "'" + word + "'";
}

} // namespace

RecordedGame::RecordedGame(const Launch& launch, const fs::path& folder) : data_(dataIn(folder)) {
    const Options options = optionsFor(launch, folder);
    makeResourceFolder(options.assets);
    auto resources = RunResources::open(options, allScenes());
    if (!resources)
        throw std::runtime_error(resources.error());
    // Written before the start, so that the game finds them. They replace files of the same name
    // from an earlier run and leave the others.
    for (const auto& [name, contents] : launch.files)
        std::ofstream(data_ / name) << contents;

    script_.open(scriptIn(folder));
    writeOpening(launch);
    // Holds this object's address, so a game must not be moved once it is built.
    const auto console = [this](std::string_view line) { console_.emplace_back(line); };
    driver_ = std::make_unique<Driver>(options, std::move(*resources), console, Driver::Captures::blank);
    driver_->start();
}

void RecordedGame::send(const std::string& command) {
    // endl flushes, which puts the command on disk before it runs.
    script_ << command << std::endl;
    if (const std::string answer = runCommand(*driver_, command); answer != "{}")
        throw std::logic_error(command + ": " + answer);
    driver_->audio().takePlayed();
}

// The live game gets the same rounded text as the script, so a replay touches the very same place:
// 12.34 is sent as 12.3 in both.
void RecordedGame::touch(std::string_view command, Vec2 position) {
    send(fmt::format("{} {:.1f} {:.1f}", command, position.x, position.y));
}

void RecordedGame::wheel(Vec2 position, float distance) {
    send(fmt::format("wheel {:.1f} {:.1f} {:.0f}", position.x, position.y, distance));
}

void RecordedGame::wait(Duration duration) {
    send(fmt::format("wait {:.0f}", duration.count()));
}

void RecordedGame::setDate(const rules::Date& date, std::chrono::seconds timeOfDay) {
    const std::chrono::hh_mm_ss time(timeOfDay);
    send(fmt::format("date {}-{:02}-{:02}T{:02}:{:02}:{:02}", date.year, date.month, date.day,
                     time.hours().count(), time.minutes().count(), time.seconds().count()));
}

// A shot is slow, so the script keeps this one only if drawing never returns.
void RecordedGame::draw() {
    // Both texts are 14 characters long, so the second covers the first exactly and the next
    // command follows it.
    const auto end = script_.tellp();
    script_ << "shot /dev/null" << std::endl;
    native().stage().frame();
    script_.seekp(end) << "wait 0        " << std::endl;
}

// The commands are the rest of the script's own file, so there is no closing line that a crash could lose.
void RecordedGame::writeOpening(const Launch& launch) {
    script_ << "# Run with sh in the project's root. Commands such as `shot FILE` can be added at the end.\n"
            << "run=$(mktemp -d) && mkdir $run/data && cp -r assets bitmapFont splashScreen.png $run\n";
    for (const auto& [name, contents] : launch.files)
        script_ << "printf %s '" << contents << "' >$run/data/" << name << '\n';
    // The shell stops at the line "exit"; sed deletes everything up to that line and feeds the
    // rest to the driver, which is expected beside the running program.
    script_ << "sed '1,/^exit$/d' \"$0\" | " << fs::read_symlink("/proc/self/exe").parent_path().string()
            << "/quarvel-drive --assets $run --data $run/data";
    for (const std::string& argument : launch.arguments)
        script_ << ' ' << quoted(argument);
    script_ << "\nexit" << std::endl;
}

} // namespace quarvel::soak
