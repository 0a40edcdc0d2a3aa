/*
 * Checks that what the game has stored can be read and matches the game in memory. checkFiles
 * takes each file of a folder by its name, reads it with the game's own readers and, for JSON,
 * compares what they would write back. checkSaved compares the stored preferences and board with
 * the running application, and checkConsole looks for complaints in the printed lines. All three
 * stop at the first fault, and an empty Fault means that nothing was found.
 */
#include "app/storage/app_preferences.h"
#include "engine/picture.h"
#include "hosts/native/save_set.h"
#include "platform/calendar.h"
#include "rules/daily_record.h"
#include "rules/game_data.h"
#include "rules/high_scores.h"
#include "soak/checks/checks.h"
#include "soak/game/recorded_game.h"
#include "soak/game/sight.h"

#include <nlohmann/json.hpp>

namespace quarvel::soak {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

std::string contentsOf(const fs::path& file) {
    // A file that cannot be read comes back as empty text, which the checks on JSON and boards
    // then reject.
    return NativeFiles({}, file.parent_path())
        .read(Folder::applicationSupport, file.filename().string())
        .valueOr("");
}

/// The readers forgive much, so what they return is written again: nothing may have been dropped or replaced.
bool isKeptBy(const std::string& rewritten, const std::string& json) {
    // Parsing without exceptions turns malformed text into a discarded value, which is no object
    // and so fails the next test.
    const Json stored = Json::parse(json, nullptr, false);
    Json merged = Json::parse(rewritten);
    if (!stored.is_object())
        return false;
    // Laying the stored keys over the rewritten ones changes nothing only if each is there with
    // the same value. Stored {"a":1} passes against {"a":1,"b":0}, as added defaults are allowed,
    // but {"a":1,"c":2} fails because c was dropped. Nested objects are compared whole.
    merged.update(stored);
    return merged == Json::parse(rewritten);
}

bool readsAsPreferences(const std::string& json) {
    const auto record = readPreferences(json, defaultPreferences({}, "en"));
    if (!record || !isKeptBy(writePreferences(*record, PreferenceKeys::device), json))
        return false;
    // The state of 2048 is JSON kept as a text within the preferences, so comparing the outer keys
    // would not show what its own reader drops.
    const std::string& game2048 = record->variables.dosMil48;
    return isKeptBy(rules::writeGameData(rules::readGameData(game2048)), game2048);
}

bool readsAgain(std::string_view name, const std::string& contents) {
    // A web build stores the same contents under a prefix: "portal-board1" is judged as "board1".
    if (name.starts_with("portal-"))
        name.remove_prefix(name.find('-') + 1);
    if (name.starts_with("app.") || name.starts_with("preferences"))
        return readsAsPreferences(contents);
    if (name.starts_with("board"))
        return !contents.empty() && rules::readSavedBoard(contents);
    if (name.starts_with("highScore")) {
        const auto scores = rules::readHighScores(contents);
        // If the scores cannot be read, "{}" stands in for them, and then only an empty object
        // passes.
        return isKeptBy(scores ? rules::writeHighScores(*scores) : "{}", contents);
    }
    if (name.starts_with("dailyJson"))
        return isKeptBy(rules::DailyRecord::fromJson(contents).toJson(), contents);
    if (name.ends_with(".png"))
        return static_cast<bool>(decodeImage(contents));
    // Of a database only the header is looked at. A name that fits no rule ends here too and is
    // reported.
    return name.ends_with(".db") && contents.starts_with("SQLite format 3");
}

std::string savedText(RecordedGame& game, const std::string& name, const std::string& portalKey) {
    return contentsOf(game.data() / (game.app().build.isWeb() ? "portal-" + portalKey : name));
}

Fault checkSavedBoard(RecordedGame& game, const RunningLevel& level) {
    const rules::LevelProgress progress = level.progress();
    const bool isOfAnotherDay =
        level.mode() == rules::Mode::daily && progress.dateToPlay != game.app().platform.calendar.today();
    const std::string name = boardFile(level.mode());
    // A failed read and a file without a board both end up as no saved board. The key for the web
    // is the name without its extension, such as board1 for board1.json.
    const auto saved = rules::readSavedBoard(savedText(game, name, fs::path(name).stem())).valueOr({});
    if (!level.isRunning() || isOfAnotherDay)
        return saved ? Fault(name + " holds a board that is over") : std::nullopt;
    // With no live tile or nothing worth saving, whatever the file holds is accepted.
    if (level.board().liveCount() == 0 || !rules::isWorthSaving(level.board(), level.mode(), progress))
        return std::nullopt;
    if (!saved || saved->board.levelCode() != level.board().levelCode() || saved->adds != progress.adds)
        return name + " does not hold the running board";
    return std::nullopt;
}

} // namespace

Fault checkFiles(const fs::path& data, Pictures pictures) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(data)) {
        const std::string name = entry.path().filename();
        // The note lists the drafts of a save that the next start puts in place.
        if (!entry.is_regular_file() || isDraft(entry) || name == saveSetNote ||
            (pictures == Pictures::skipped && name.ends_with(".png")))
            continue;
        // Comes before the reading, since a name such as "board1.json.bad" would also match the
        // rule for boards.
        if (name.ends_with(".bad"))
            return "Files: the game has set " + name + " aside";
        if (const std::string contents = contentsOf(entry); !readsAgain(name, contents))
            return "Files: " + name + " does not read again: " + contents.substr(0, 1000);
    }
    return std::nullopt;
}

Fault checkSaved(RecordedGame& game) {
    Application& app = game.app();
    if (app.isLevelEditor || app.scenes.currentName() == sceneName::loadingScene)
        return std::nullopt;
    const auto record = readPreferences(savedText(game, "app.json", "preferences"), {});
    // The plane scene counts on past the end of Dynamic, which is all that is kept of that.
    Progress progress = app.myModule.progress;
    // Works on a copy, so the limit below does not reach the running game.
    int& dynamicLevel = progress.lastLevel[rules::Mode::dynamic];
    dynamicLevel = std::min(dynamicLevel, lastDynamicLevel);
    if (!record || record->progress != progress)
        return "Files: the preferences do not hold the player's progress";
    if (app.scenes.currentName() != sceneName::game)
        return std::nullopt;
    const Fault fault = checkSavedBoard(game, playScene(app)->play().state.level);
    return fault ? "Files: " + *fault : fault;
}

Fault checkConsole(RecordedGame& game) {
    // Only the menu keeps a player out of Dynamic once it is finished, and --scene goes round it.
    const Application& app = game.app();
    const bool isPastTheEnd = !app.options.firstScene.empty() &&
                              app.myModule.progress.lastLevel[rules::Mode::dynamic] >= lastDynamicLevel;
    for (const std::string& line : game.takeConsole()) {
        // This exception has to come first, because the line also begins with "Cannot". Other
        // lines with that beginning still count as faults.
        if (isPastTheEnd && line.starts_with("Cannot read the level of mode 2,"))
            continue;
        if (line.starts_with("File error") || line.starts_with("Database error") ||
            line.starts_with("Cannot"))
            return "Console: " + line;
    }
    return std::nullopt;
}

} // namespace quarvel::soak
