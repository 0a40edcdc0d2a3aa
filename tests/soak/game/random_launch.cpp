/*
 * Builds a launch in two parts: command line arguments for build, window, date, language, seed and
 * perhaps a scene, then, five times in six, a matching set of save files. The web flag taken from
 * the build string steers both parts, and the drawn date goes both to the command line and into
 * the saved boards. Everything is drawn from one generator, so adding or moving a draw changes
 * what later draws give.
 */
#include "soak/game/random_launch.h"

#include "app/storage/app_preferences.h"
#include "hosts/scenes/scene_tables.h"
#include "rules/game_data.h"
#include "rules/level_file.h"
#include "rules/moves.h"
#include "rules/saved_board.h"
#include "rules/text.h"
#include "solutions/solutions.h"

#include <fmt/core.h>

namespace quarvel::soak {
namespace {

using rules::Mode;
using rules::Random;

// Each entry is split at its spaces into arguments, so no value in it may hold a space. The text
// "html5" marks a web build.
constexpr std::array builds{"--store none",
                            "--store google",
                            "--store amazon",
                            "--simulator",
                            "--platform ios --store apple",
                            "--platform win32",
                            "--platform html5",
                            "--platform html5 --portal poki",
                            "--platform html5 --portal coolmathgames"};
// Repeats are weights: 540x960 comes up twice in seven.
constexpr std::array windows{"540x960",  "540x960", "1280x720", "1280x720",
                             "768x1024", "414x896", "1920x1080"};

/// A day like any other, and the last days of a month and of a year.
constexpr std::array dates{rules::Date{2026, 3, 5}, rules::Date{2028, 2, 29}, rules::Date{2026, 12, 31}};

// Out of 100 lots, 25 add nothing. Other than on the web, the next 4 open a developer option and
// 26 the game scene; on the web all 30 go to the game scene. The last 45 take any scene of the
// tables.
void addScene(std::vector<std::string>& arguments, Random& random, bool isWeb) {
    const int choice = random.below(100);
    if (choice < 25)
        return;
    if (choice < 29 && !isWeb) {
        arguments.insert(arguments.end(), {"--developer", random.below(3) == 0 ? "2" : "1"});
        return;
    }
    const std::string_view scene = choice < 55 ? sceneName::game : random.pick(allScenes()).name;
    arguments.insert(arguments.end(),
                     {"--scene", std::string(scene), "--mode", std::to_string(random.between(1, 3))});
}

int randomLevel(Random& random, Mode mode) {
    constexpr int firstWithLocks = 8;
    const int last = rules::levelCount(mode);
    // The first level, the first with locks and the last get a fifth each, and the other two
    // fifths fall anywhere from level 2 on.
    return random.pick(std::array{1, firstWithLocks, last, random.between(2, last), random.between(2, last)});
}

/// The level, played along its winning line until shortly before the end.
std::string nearlyWonBoard(Random& random, Mode mode, int level, const rules::Date& today) {
    // The path is relative, so the working directory has to be the one that the level files are
    // found from.
    const std::string file = *NativeFiles(".", {}).read(Folder::resource, levelFile(mode));
    const std::vector<std::string> levels = *rules::readLevelFile(file);
    // Levels count from 1 and the vector from 0: level 8 is at index 7.
    rules::Board board = *rules::Board::fromLevelCode(levels[static_cast<std::size_t>(level - 1)]);
    // Counted before the moves below, because the record wants the goals at the start of the
    // level.
    const int goals = board.goalCount();

    solutions::Line line = solutions::winningLine(mode, level);
    // Leaves off the last 1 to 8 steps. A line of 40 less 3 plays 37; a line of 5 less 8 is held
    // at 0 and leaves the board as it began.
    line.resize(static_cast<std::size_t>(std::max(static_cast<int>(line.size()) - random.between(1, 8), 0)));
    for (const solutions::Step& step : line) {
        if (step)
            rules::checkPair(board, step->first, step->second);
        else
            rules::addNumbers(board);
    }
    // Adds and hints are drawn from 0 to 2 and do not reflect what the replayed line used.
    const rules::LevelProgress progress{
        .adds = random.below(3), .hints = random.below(3), .goalsAtStart = goals, .dateToPlay = today};
    const auto form = random.pick(std::array{rules::RecordForm::string, rules::RecordForm::table});
    return rules::writeSavedBoard(rules::makeSavedBoard(board, mode, progress, form));
}

std::string nearlyEnded2048(Random& random) {
    // The first grid needs two joins: 512 and 512 make 1024, which then meets the other 1024. The
    // second is full, and read in rows of four its only equal neighbours are the two 2s.
    constexpr std::array<rules::GridValues, 2> grids{
        {{512, 512, 1024, 0, 2, 4}, {2, 2, 8, 16, 32, 64, 128, 256, 8, 16, 32, 64, 128, 256, 512, 1024}}};
    return rules::writeGameData({.score = 9000, .bestScore = 9000, .partida = random.pick(grids)});
}

void addSaves(Launch& launch, Random& random, const rules::Date& today, bool isWeb) {
    AppPreferences record = defaultPreferences({.targetAppStore = AppStore::google}, "en");
    record.variables.primeraVez = false;
    // Drawn apart from the --locale argument, so the saved language and the system's may differ.
    record.variables.indexLang = random.pick(languages);
    record.variables.bombs = random.below(4);
    record.variables.swaps = random.below(4);
    record.progress.gemIndex =
        random.pick(std::array{1, rules::gemCount, random.between(1, rules::gemCount)});
    if (random.below(2) == 0)
        record.variables.dosMil48 = nearlyEnded2048(random);

    // The stem "board1" becomes "portal-board1" on the web and "board1.json" elsewhere.
    const auto fileFor = [isWeb](const std::string& stem) {
        return isWeb ? "portal-" + stem : stem + ".json";
    };
    for (const Mode mode : rules::allModes) {
        // One draw serves the preferences and the board, so that both speak of the same level.
        const int level = record.progress.lastLevel[mode] = randomLevel(random, mode);
        const std::string number = std::to_string(rules::modeNumber(mode));
        // A third of the boards are an empty record, the others are a few steps from the end of
        // the winning line.
        launch.files[fileFor("board" + number)] =
            random.below(3) == 0 ? "{}" : nearlyWonBoard(random, mode, level, today);
        launch.files[fileFor("highScore" + number)] = "{}";
    }
    launch.files[fileFor("dailyJson")] = "{}";
    launch.files[fileFor(isWeb ? "preferences" : "app")] = writePreferences(record, PreferenceKeys::device);
}

} // namespace

Launch randomLaunch(Random& random) {
    const std::string build = random.pick(builds);
    const bool isWeb = build.find("html5") != std::string::npos;
    const rules::Date today = random.pick(dates);
    // One start in four is two minutes before midnight, so a run may cross into the next day, such
    // as from 31 December into a new year.
    const std::string date = fmt::format("{}-{:02}-{:02}T{}", today.year, today.month, today.day,
                                         random.below(4) == 0 ? "23:58:00" : "12:00:00");

    Launch launch{rules::split(build, " ")};
    launch.arguments.insert(launch.arguments.end(),
                            {"--window", random.pick(windows), "--date", date, "--locale",
                             std::string(langCode[random.pick(languages)]), "--seed",
                             std::to_string(random.below(1'000'000))});
    addScene(launch.arguments, random, isWeb);
    // One launch in six has no save files, like a first start.
    if (random.below(6) != 0)
        addSaves(launch, random, today, isWeb);
    return launch;
}

} // namespace quarvel::soak
