/*
 * Checks what survives when the app stops without warning. One loop runs a table of cases: a fresh
 * Play is set up and played to its last save, the state is read, more may be played, then start()
 * runs the app again and the same reader must give the same result. The helpers above the table
 * are the parts that cases are put together from: actions on a Play, and readers that turn the
 * screen or the progress into a list of strings.
 */
#include "board/play.h"
#include "rules/code_game.h"
#include "rules/game_data.h"

#include <fmt/core.h>

#include <algorithm>

namespace quarvel::test {
namespace {

using Sight = std::vector<std::string>;

const Query nextLevelButton = image("playNextLevelBttn4.png");

/// Played up to the last moment that saves, then on; the restart after a kill must show what was seen at
/// that moment.
struct KillCase {
    std::string name;
    GameSetup setup;
    // Must end where the app saves; whatever is played beyond that belongs in playOn, or the
    // comparison after the restart fails.
    std::function<void(Play&)> toLastSave;
    /// What the kill may cost; none when it comes at once.
    std::function<void(Play&)> playOn;
    /// From the start of a run back to the screen of the case.
    std::function<void(Play&)> reopen = [](Play&) {};
    // Called before the kill and again after it, so it may only read things that come back, not
    // passing hints or random tiles.
    std::function<Sight(const Play&)> look;
};

// The play scene.

Sight boardSight(const Play& play) {
    Sight sight = play.texts();
    sight.push_back(play.shownBoard());
    return sight;
}

void winAndContinue(Play& play) {
    // The pair in cells 0 and 1 has to win the level, or the button never comes.
    play.playPair(0, 1);
    play.waitFor(nextLevelButton);
    play.press(nextLevelButton);
}

void visitSkins(Play& play) {
    // Leaving the board for another screen makes the app save it.
    play.press(global(GlobalFrame::skins));
    play.press(global(GlobalFrame::back));
}

void playHintedPair(Play& play) {
    play.press(item(ItemFrame::hint));
    // The board is a shipped one, whose pairs the cases do not know, so the hint supplies one.
    // at() throws if there is none.
    const std::vector<int> pair = play.hintedCells();
    play.playPair(pair.at(0), pair.at(1));
}

/// The mode's level and score, and its saved board.
std::function<Sight(const Play&)> progressIn(Mode mode) {
    return [mode](const Play& play) -> Sight {
        const Progress& progress = play.app().myModule.progress;
        // A missing file reads as "none", which keeps it apart from a file with an empty board.
        return {std::to_string(progress.lastLevel[mode]), std::to_string(progress.score[mode]),
                play.readFile(fmt::format("board{}.json", rules::modeNumber(mode))).value_or("none")};
    };
}

const auto classicProgress = progressIn(Mode::classic);

/// Plays the first pair, then restarts from the settings after `between`.
std::function<void(Play&)> restartAfterAPair(std::function<void(Play&)> between) {
    // `between` makes the app save in mid-level, so a restart that saved nothing would bring that
    // board back after the kill.
    return [between = std::move(between)](Play& play) {
        play.playPair(0, 1);
        between(play);
        play.chooseInSettings(GlobalFrame::restart);
    };
}

/// The days won, and the level and gem that come next.
Sight dailyProgress(const Play& play) {
    const MyModule& myModule = play.app().myModule;
    return {myModule.daily.dailyJson.toJson(), std::to_string(myModule.progress.lastLevel[Mode::daily]),
            std::to_string(myModule.progress.gemIndex)};
}

// The mini games, entered from their hub.

GameSetup miniGames(Json preferences, BuildInfo build = {}) {
    return {.build = build, .scene = "miniScene", .files = {{"app.json", preferences.dump()}}};
}

Json stored2048(const rules::GameData& record) {
    return {{"dosMil48", rules::writeGameData(record)}};
}

void enter2048(Play& play) {
    play.press(image("mini1.png"));
}

void swipe(Play& play, Vec2 travel) {
    const Vec2 start = play.app().screen.center();
    play.down(start);
    play.move(start + travel);
    play.up(start + travel);
    // Lets the tiles come to rest, since their positions may be read next.
    play.wait(1s);
}

/// The two boxes above the grid, and the button under them: a new game's hint comes and goes.
Sight scoresOf2048(const Play& play) {
    Sight texts = play.texts();
    // Cuts whatever comes before the word SCORE; if it is not there, find() returns end() and the
    // sight is empty.
    texts.erase(texts.begin(), std::find(texts.begin(), texts.end(), "SCORE"));
    return texts;
}

Sight gameOf2048(const Play& play) {
    Sight sight = play.texts();
    // A tile is told by its frame and its centre, rounded to whole units so that tiny differences
    // do not count.
    for (const StageObject& tile : play.findAll(frame(tiles2048Sheet)))
        sight.push_back(fmt::format("{} at {:.0f}, {:.0f}", tile.frame, tile.center().x, tile.center().y));
    return sight;
}

/// In the simulator, whose console tells the code.
void findTheCode(Play& play) {
    std::string code;
    // Later lines overwrite earlier ones, so with two games on the console the newest code is
    // used.
    for (const std::string& line : play.console()) {
        if (line.starts_with("secretCode = "))
            code = line.substr(line.size() - rules::codeLength);
    }
    // The keys must be found in the order 0 to 9, as a digit serves as the index of its key.
    const auto keys = play.findAll(frame(keyNumberSheet));
    for (const char digit : code)
        play.tap(keys.at(static_cast<std::size_t>(digit - '0')).center());
    play.tap(image("submitBttn.png"));
    play.wait(2s);
}

Sight codeStatistics(const Play& play) {
    return {play.app().sceneVariables.secretCodeStr};
}

// Settings and skins.

/// The language, the sound, the skin and the videos that each skin still needs.
Sight settingsOf(const Play& play) {
    const SceneVariables& variables = play.app().sceneVariables;
    return {std::to_string(static_cast<int>(variables.indexLang)), std::to_string(variables.soundIndex),
            std::to_string(variables.numerosTile), variables.tilesLocked.text()};
}

Query skin(int number) {
    return frame(numerosSheet(number), TileFrame::preview);
}

const char* const player = R"({"primeraVez": 0})";

TEST(Kills, ARestartShowsWhatTheLastWinOrChangeOfScreenSaved) {
    // Level 3 at a score of 100, with a pair to play; and a board whose pair leaves no move.
    const GameSetup level3 =
        Play::setupFor({.board = "5511", .preferences = {{"lastLevel1", 3}, {"score1", 100}}});
    // Taking the 5s leaves 1 and 2, no pair, with no adds left: the level is lost, and the 27
    // points stored for it come off the 67.
    const GameSetup lastPair =
        Play::setupFor({.board = "5512",
                        .adds = 0,
                        .preferences = {{"lastLevel1", 30}, {"score1", 67}, {"levelScore1", 27}}});
    const std::vector<KillCase> cases{
        {.name = "Classic level 30 won, Continue, the skins and back",
         .setup = Play::setupFor({.board = "55", .preferences = {{"lastLevel1", 30}}}),
         .toLastSave =
             [](Play& play) {
                 winAndContinue(play);
                 visitSkins(play);
             },
         .look = boardSight},
        {.name = "a level won, Continue, a pair on the next board",
         .setup = Play::setupFor({.board = "55", .preferences = {{"lastLevel1", 30}}}),
         .toLastSave = winAndContinue,
         .playOn = playHintedPair,
         .look = boardSight},
        {.name = "the same on the web",
         .setup =
             Play::setupFor({.board = "55", .preferences = {{"lastLevel1", 30}}, .build = builds::web()}),
         .toLastSave = winAndContinue,
         .playOn = playHintedPair,
         .look = boardSight},
        {.name = "a level lost",
         .setup = lastPair,
         .toLastSave = [](Play& play) { play.playPair(0, 1); },
         .look = classicProgress},
        {.name = "a level restarted from the settings, after the scores and back",
         .setup = level3,
         .toLastSave = restartAfterAPair([](Play& play) {
             play.chooseInSettings(GlobalFrame::rowButton);
             play.press(global(GlobalFrame::back));
         }),
         .look = classicProgress},
        {.name = "a level restarted from the settings, after a suspension",
         .setup = level3,
         .toLastSave = restartAfterAPair([](Play& play) {
             play.suspend();
             play.resume();
         }),
         .look = classicProgress},
        {.name = "a level restarted from its game over",
         .setup = lastPair,
         .toLastSave =
             [](Play& play) {
                 play.playPair(0, 1);
                 play.waitFor(global(GlobalFrame::restart));
                 play.press(global(GlobalFrame::restart));
             },
         .look = classicProgress},
        {.name = "a Dynamic level restarted from the settings, after the skins and back",
         .setup = Play::setupFor(
             {.mode = Mode::dynamic, .board = "5511", .preferences = {{"lastLevel2", 3}, {"score2", 100}}}),
         .toLastSave = restartAfterAPair(visitSkins),
         .look = progressIn(Mode::dynamic)},
        {.name = "a daily level restarted from the settings, after a suspension",
         .setup = Play::setupFor({.mode = Mode::daily, .board = "5511", .preferences = {{"score3", 100}}}),
         .toLastSave = restartAfterAPair([](Play& play) {
             play.suspend();
             play.resume();
         }),
         .look = progressIn(Mode::daily)},
        {.name = "a daily level won by its last gem",
         .setup = Play::setupFor({.mode = Mode::daily, .board = "5a512"}),
         .toLastSave = [](Play& play) { play.tapPair(0, 2); },
         .look = dailyProgress},
        {.name = "in the middle of a level, a pair after the skins",
         .setup = Play::setupFor(
             {.board = "551233", .preferences = {{"lastLevel1", 12}, {"score1", 40}, {"bestScore1", 40}}}),
         .toLastSave =
             [](Play& play) {
                 // The row keeps live tiles after this pair, so the 3s are still cells 4 and 5
                 // when playOn takes them.
                 play.playPair(0, 1);
                 visitSkins(play);
             },
         .playOn = [](Play& play) { play.playPair(4, 5); },
         .look = boardSight},
        {.name = "2048 played, the hub and back, played on",
         .setup = miniGames(stored2048({.score = 40, .bestScore = 50, .partida = {{8, 0, 8, 16}}})),
         .toLastSave =
             [](Play& play) {
                 enter2048(play);
                 swipe(play, {-60, 0});
                 // Going back to the hub saves the game; entering again puts the case on the
                 // screen that reopen will show.
                 play.press(frame(globalSheet, GlobalFrame::back));
                 enter2048(play);
             },
         .playOn =
             [](Play& play) {
                 // These moves come after the save and are meant to be lost: the restart shows the
                 // tiles as they stood on the second entry.
                 swipe(play, {0, 60});
                 swipe(play, {60, 0});
             },
         .reopen = enter2048,
         .look = gameOf2048},
        {.name = "2048 lost, and a new game begun",
         .setup = miniGames(
             stored2048({.score = 700,
                         .bestScore = 900,
                         .playMoves = 50,
                         .partida = {{0, 8, 16, 32, 64, 128, 256, 512, 8, 16, 32, 64, 64, 128, 256, 512}}})),
         .toLastSave =
             [](Play& play) {
                 enter2048(play);
                 // One gap is left and no equal tiles touch, so after this swipe the grid is full
                 // and the game is lost.
                 swipe(play, {-60, 0});
                 play.press(nextLevelButton);
             },
         .reopen = enter2048,
         .look = scoresOf2048},
        {.name = "two codes found",
         .setup = miniGames({{"secretCodeStr", "2,1,1"}}, builds::simulator),
         .toLastSave =
             [](Play& play) {
                 play.press(image("mini2.png"));
                 findTheCode(play);
                 play.press(frame(globalSheet, GlobalFrame::restart));
                 // The restart begins a new game, so the console is read again for its code.
                 findTheCode(play);
             },
         .look = codeStatistics},
        {.name = "the sound switched off in the menu's settings",
         .setup = {.files = {{"app.json", player}}},
         .toLastSave =
             [](Play& play) {
                 play.press(global(GlobalFrame::menuSettings));
                 play.press(global(GlobalFrame::switchOn));
             },
         .look = settingsOf},
        {.name = "a language chosen in the settings of a board",
         .setup = Play::setupFor({.board = "551233"}),
         .toLastSave =
             [](Play& play) {
                 play.press(global(GlobalFrame::gameSettings));
                 play.press(text("Change"));
                 // The tap goes where the column of radio buttons crosses the line of the word,
                 // which picks the button that belongs to this language.
                 play.tap({play.find(global(GlobalFrame::radioOff)).center().x,
                           play.find(text("Español")).center().y});
                 play.press(text("OK"));
             },
         .look = settingsOf},
        {.name = "a skin opened by two videos, and the chooser still open",
         .setup = {.build = builds::google, .scene = "skinScene", .files = {{"app.json", player}}},
         .toLastSave =
             [](Play& play) {
                 // Nothing is pressed to leave the chooser, so the videos watched must be saved
                 // without a change of screen.
                 for (int video = 0; video < 2; ++video) {
                     play.tap(skin(3));
                     play.wait(5s);
                 }
             },
         .look = settingsOf},
        {.name = "a skin chosen, and the chooser still open",
         .setup = {.scene = "skinScene", .files = {{"app.json", player}}},
         .toLastSave = [](Play& play) { play.press(skin(5)); },
         .look = settingsOf},
    };
    for (const KillCase& kill : cases) {
        SCOPED_TRACE(kill.name);
        Play play(kill.setup);
        kill.toLastSave(play);
        // Read before playOn, since this is the state that the restart has to bring back.
        const Sight saved = kill.look(play);
        if (kill.playOn) {
            kill.playOn(play);
            // Without a difference the last check would pass even if the later moves had been
            // saved.
            EXPECT_NE(kill.look(play), saved) << "nothing was played on";
        }

        // Runs the app again with no exit() or suspend() just before it, so the restart has only
        // what was already saved.
        play.start();
        // The 2048 cases are back at the hub here and have to enter the game again before they can
        // be compared.
        kill.reopen(play);
        EXPECT_EQ(kill.look(play), saved);
    }
}

} // namespace
} // namespace quarvel::test
