/*
 * Checks when the game writes its save files and what it makes of files it finds damaged,
 * unreadable or dated oddly. Most tests put files in place, start a game, act, and then compare
 * the files, the console and the state after another start. Contents that cannot be used are set
 * aside under a ".bad" name, a single bad value is replaced within its record, and a path that
 * cannot be read is left as it is. FrameGame runs the tests of saving itself, while the long list
 * of damaged saves is played in TestGame on real boards.
 */
#include "app/frame_game.h"
#include "app/sheets.h"
#include "board/game_scene.h"

#include <nlohmann/json.hpp>

#include <csignal>
#include <filesystem>

#include <sys/resource.h>

namespace quarvel::test {
namespace {

namespace fs = std::filesystem;
using rules::Mode;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// While it lives, every write fails after a few bytes.
class FullDisk {
public:
    // Lowers the soft limit on file size for the whole process. The hard limit is kept, because a
    // process without privileges could not raise it again afterwards.
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &usual_);
        const rlimit tiny{.rlim_cur = 1, .rlim_max = usual_.rlim_max};
        // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
        // the write return an error that the game can handle, so this has to come before the limit
        // is lowered.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &usual_); }

private:
    rlimit usual_{};
};

// The name may stand anywhere in the line, so further names can be required of the same line.
auto fileError(const std::string& name) {
    return testing::AllOf(testing::StartsWith("File error: "), HasSubstr(name));
}

// Sets the points of the current mode and passes them on to the high scores. The record file does
// not change until a suspension or save() writes it.
void score(FrameGame& game, int points) {
    game.myModule().progress.score[game.myModule().mode] = points;
    game.myModule().manageHighScores();
}

TEST(Saving, AFullDiskIsReportedOnceForTheWholeSaveAndCostsNoEarlierSave) {
    FrameGame game({.scene = "game", .mode = Mode::daily});
    score(game, 40);
    // This first suspension writes a good set of all four files, which the failed save is compared
    // with later.
    game.suspend();
    game.resume();
    const auto saves = [&] {
        return std::array{game.readFile("highScore3.json"), game.readFile("dailyJson.json"),
                          game.readFile("app.json"), game.readFile("board3.json")};
    };
    const auto before = saves();

    // The new score, the win and the board change what each of the four files would hold, so every
    // one of them has a write that can fail.
    score(game, 90);
    game.myModule().daily.addWin();
    game.sceneAs<FakePlayScene>().board = "{}";
    const auto lines = game.printedBy([&] {
        // The limit must be gone again before anything else writes a file, so it lives only inside
        // this lambda.
        const FullDisk fullDisk;
        game.suspend();
    });
    // The four failures share one line, which comes after the save messages and before the pause
    // of the scene.
    EXPECT_THAT(lines, ElementsAre("PAUSANDO O CERRANDO", "SAVE DATA", "Antes de salvar, indexLang = 1",
                                   testing::StartsWith("y existen los datos: {"),
                                   AllOf(fileError("highScore3.json"), HasSubstr("dailyJson.json"),
                                         HasSubstr("app.json"), HasSubstr("board3.json")),
                                   "game: pause"));
    // The earlier files are neither cut short nor emptied, so a new start finds the 40 points and
    // not the 90.
    EXPECT_EQ(saves(), before);

    game.start();
    EXPECT_EQ(game.myModule().progress.score[Mode::daily], 40);
    EXPECT_EQ(game.myModule().highScores.stored(Mode::daily).bestEverScore, 40);
}

TEST(Saving, ASuspensionStopsClockSoundAndDatabaseUntilTheResume) {
    FrameGame game({.scene = "game"});
    game.myModule().playClock.manageTime(ClockState::resume);
    // Set as if the player had left for a share sheet; the resume has to clear it.
    game.app().isSharingOrRating = true;
    game.wait(7s);
    game.suspend();
    EXPECT_TRUE(game.driver().audio().isPaused());
    EXPECT_FALSE(game.myModule().levels.isOpen());

    game.wait(60s);
    game.resume();
    EXPECT_FALSE(game.driver().audio().isPaused());
    EXPECT_TRUE(game.myModule().levels.isOpen());
    EXPECT_FALSE(game.app().isSharingOrRating);
    game.wait(3s);
    game.suspend();
    // 7 s before the suspension and 3 s after the resume make 10 s; the 60 s in between do not
    // count.
    EXPECT_EQ(game.myModule().playClock.playTime, 10s);
}

TEST(Saving, OnlyTheCurrentPlaySceneSavesItsBoardAndAnExitDoesNotPauseIt) {
    FrameGame game({.scene = "game"});
    EXPECT_THAT(game.printedBy([&] { game.exit(); }), Not(Contains("game: pause")));
    EXPECT_EQ(game.readFile("board1.json"), R"({"strLevel":"19"})");

    game.start();
    auto& playScene = game.sceneAs<FakePlayScene>();
    playScene.board = R"({"strLevel":"28"})";
    // Leaving the scene saves its board, without waiting for a suspension or an exit.
    game.app().scenes.gotoScene("menu");
    game.waitForScene("menu");
    EXPECT_EQ(game.readFile("board1.json"), R"({"strLevel":"28"})") << "the board that was left";
    // The scene is no longer the current one, so this change must not reach the file at the exit.
    playScene.board = "{}";
    game.exit();
    EXPECT_EQ(game.readFile("board1.json"), R"({"strLevel":"28"})");
}

TEST(Saving, ARunning2048GameIsStoredAndResumed) {
    FrameGame game({.scene = "dosMil48"});
    // A resume that follows no suspension must not reach the scene, hence the count of 0.
    game.app().systemEvent(SystemEvent::applicationResume);
    EXPECT_EQ(game.sceneAs<Fake2048>().resumes, 0);
    game.suspend();
    game.resume();
    EXPECT_EQ(game.sceneAs<Fake2048>().resumes, 1);
    game.start();
    EXPECT_EQ(game.variables().dosMil48, "running game");
}

TEST(DamagedSaves, AreKeptWithOneLineEachAndAreNoFirstRun) {
    const std::string board = R"({"strLevel":"55"})";
    // An empty file, one cut off in the middle, valid JSON that is no object, and bytes that are
    // not UTF-8.
    for (const std::string damage : {"", "{\"score1\": 1", "[1]", "\xff\xfe"}) {
        FrameGame game(
            {.files = {{"app.json", damage}, {"highScore2.json", "{\"to"}, {"board1.json", board}}});
        // High scores are read when first asked for. Choosing the mode asks again, and the damage
        // must still be reported only once.
        game.myModule().highScores.stored(Mode::dynamic);
        game.myModule().chooseMode(Mode::dynamic);
        game.exit();

        // The intact board shows that a damaged app.json is not taken for a first run, which would
        // start from nothing.
        EXPECT_EQ(game.readFile("board1.json"), board);
        EXPECT_EQ(game.readFile("app.json.bad"), damage);
        EXPECT_EQ(game.readFile("highScore2.json.bad"), "{\"to");
        EXPECT_THAT(game.console(), Contains(HasSubstr("app.json")).Times(1));
        EXPECT_THAT(game.console(), Contains(HasSubstr("highScore2.json")).Times(1));

        // The exit has written readable files, so this start finds nothing to set aside.
        game.start();
        EXPECT_THAT(game.console(), Not(Contains(HasSubstr(".bad"))));
    }
}

TEST(DamagedSaves, JsonOfTheWrongShapeIsKeptTooButAnEmptyTableIsNoDamage) {
    // One month of the wrong type is enough to keep the whole file. An empty list where an object
    // belongs, or the reverse, holds no data to lose and leaves no ".bad" file.
    const struct {
        std::string name, contents;
        bool isKept;
    } cases[] = {
        {"dailyJson.json", R"({"y2026":{"m2":[1,2],"m3":"1,2"}})", true},
        {"dailyJson.json", R"([{"m2":[1,2]}])", true},
        {"dailyJson.json", R"({"y2025":[],"y2026":{"m2":[1,2],"g2":{}}})", false},
        {"highScore1.json", "[500,900]", true},
        {"highScore1.json", "[]", false},
    };
    for (const auto& file : cases) {
        FrameGame game({.scene = "game", .files = {{"app.json", "{}"}, {file.name, file.contents}}});
        game.exit();
        EXPECT_EQ(game.readFile(file.name + ".bad"),
                  file.isKept ? std::optional(file.contents) : std::nullopt)
            << file.contents;
    }
}

/// A record of `base` with one value replaced, or left out when it is "missing".
std::string withValue(const char* base, const std::string& key, const std::string& value) {
    // The value is parsed as JSON, so a string needs its own quotes: "3" inside quotes gives a
    // string, a bare 3 a number. The dump has no spaces and sorts the keys, so a file is compared
    // with the result of this function and not with the literal.
    nlohmann::json record = nlohmann::json::parse(base);
    if (value == "missing")
        record.erase(key);
    else
        record[key] = nlohmann::json::parse(value);
    return record.dump();
}

/// The level string of the board being played.
std::string runningBoard(const TestGame& game) {
    // With no scene, or one that is no GameScene, the cast gives null and the returned text makes
    // the comparison fail instead of crashing.
    const auto* scene = dynamic_cast<const GameScene*>(game.app().scenes.current());
    return scene ? scene->play().state.level.board().levelCode() : "no play scene";
}

// Each case starts the game on a player's saves, one value of them damaged, one of them unreadable, or the
// clock set back.
TEST(DamagedSaves, CostOnlyWhatTheyTouch) {
    // The cases are collected first and played at the end, so each carries all it needs for its
    // setup and its check.
    struct Case {
        std::string damage;
        GameSetup setup;
        std::function<void(TestGame&)> check;
    };
    std::vector<Case> cases;
    // A single bad value is mended inside its record, so no file may be set aside.
    const auto noneKept = [](const TestGame& game) {
        EXPECT_THAT(game.console(), Not(Contains(HasSubstr(".bad"))));
    };
    const char* const player = R"({"primeraVez": 0})";

    const char* const dynamicBoard =
        R"({"strLevel": "5b5?12?33c|47", "adds": 4, "hints": 2, "diamondGoal": 2, "realDiamondGoal": 2})";
    for (const std::string key : {"adds", "hints", "diamondGoal", "realDiamondGoal"}) {
        for (const std::string value : {R"("3")", "null", "2.5", "1e300"}) {
            // Captured by value, because the check runs when these loop variables are gone.
            const auto check = [=](TestGame& game) {
                noneKept(game);
                EXPECT_EQ(runningBoard(game), "5b5?12?33c|47");
                // Only the damaged value falls back: a bad "adds" becomes 5 while "hints" stays 2,
                // and a bad "hints" becomes 3 while "adds" stays 4.
                EXPECT_EQ(game.app().sceneVariables.adds, key == "adds" ? 5 : 4);
                EXPECT_EQ(game.app().sceneVariables.hints, key == "hints" ? 3 : 2);
            };
            cases.push_back(
                {"board2.json, " + key + ": " + value,
                 {.scene = "game",
                  .mode = Mode::dynamic,
                  .files = {{"app.json", player}, {"board2.json", withValue(dynamicBoard, key, value)}}},
                 check});
        }
    }
    const char* const dailyBoard = R"({"strLevel": "1a9", "adds": 5, "hints": 3, "dateToPlay": "5320265"})";
    // A day that cannot be read is none, and a board without a day stays: it may be today's.
    for (const std::string value : {"5320265", "[5320265]", "null", R"("")", R"("5 March")"}) {
        const auto check = [=](TestGame& game) {
            noneKept(game);
            // The file has to keep exactly what it held, so the board is neither dropped nor
            // written anew.
            EXPECT_EQ(game.readFile("board3.json"), withValue(dailyBoard, "dateToPlay", value));
        };
        cases.push_back(
            {"board3.json, dateToPlay: " + value,
             {.files = {{"app.json", player}, {"board3.json", withValue(dailyBoard, "dateToPlay", value)}}},
             check});
    }

    // Three wins this month: gem 5 awarded, the series moved on to 6, and 6 awarded.
    const auto keepsGems = [](std::vector<int> gems) {
        // Checked again after a restart, since the state that was saved and read back must not
        // award a gem twice or move the series on.
        return [=](TestGame& game) {
            const auto check = [&] {
                EXPECT_EQ(game.app().myModule.progress.gemIndex, 6);
                EXPECT_EQ(game.app().myModule.daily.dailyJson.month(2027, 3).gems, gems);
            };
            check();
            game.restart();
            check();
        };
    };
    // An unfinished piece of JSON: each case adds its value for y2027 and the closing brace.
    const std::string lastYear = R"({"y2026": {"m12": [4], "g12": [1]}, "y2027": )";
    const char* const playerOnGem6 = R"({"primeraVez": 0, "gemIndex": 6})";
    // The days are lost, but the gems beside them in the same month can still be read and have to
    // stay.
    for (const std::string days : {R"("1,2,3")", "3", "null", R"({"1": 1})"}) {
        cases.push_back(
            {"dailyJson.json, m3: " + days,
             {.date = "2027-03-05T12:00:00",
              .files = {{"app.json", playerOnGem6},
                        {"dailyJson.json", lastYear + R"({"m3": )" + days + R"(, "g3": [5, 6]}})"}}},
             keepsGems({5, 6})});
    }
    // Here the gems of the year are lost with it. The index is stored in app.json and must remain
    // 6.
    for (const std::string year : {"[]", R"("2027")", "null"}) {
        cases.push_back({"dailyJson.json, y2027: " + year,
                         {.date = "2027-03-05T12:00:00",
                          .files = {{"app.json", playerOnGem6}, {"dailyJson.json", lastYear + year + "}"}}},
                         keepsGems({})});
    }

    const char* const highScores = R"({"todayDate": "64|2026", "todayBestScore": 300, "weekDate": "1|3|2026",
        "weekBestScore": 400, "monthDate": "3|2026", "monthBestScore": 500, "yearDate": 2026,
        "yearBestScore": 600, "bestEverScore": 900})";
    // Without a usable day only today's score drops to 0; the week, month, year and best ever
    // scores hang on their own keys.
    for (const std::string value : {"missing", "5", "null", "[]"}) {
        const auto check = [=](TestGame& game) {
            noneKept(game);
            const rules::HighScores stored = game.app().myModule.highScores.stored(Mode::classic);
            EXPECT_EQ((std::array{stored.todayBestScore, stored.weekBestScore, stored.monthBestScore,
                                  stored.yearBestScore, stored.bestEverScore}),
                      (std::array{0, 400, 500, 600, 900}));
        };
        cases.push_back({"highScore1.json, todayDate: " + value,
                         {.scene = "game",
                          .files = {{"app.json", player},
                                    {"highScore1.json", withValue(highScores, "todayDate", value)}}},
                         check});
    }

    const char* const classicBoard = R"({"strLevel": "55123", "adds": 5, "hints": 3})";
    // Level 40 shows that the player has played before, so a bad mark must not lead to a first
    // run, which would pass over the saved board.
    for (const std::string mark : {"missing", R"("1")", "null", "[]"}) {
        const auto check = [=](TestGame& game) {
            game.press(text("Classic"));
            EXPECT_EQ(runningBoard(game), "55123");
        };
        cases.push_back(
            {"app.json of a player on level 40, primeraVez: " + mark,
             {.files = {{"app.json", withValue(R"({"lastLevel1": 40, "primeraVez": 0})", "primeraVez", mark)},
                        {"board1.json", classicBoard}}},
             check});
    }

    // Everything past the end becomes 257, even a number no integer can hold, and the player is
    // told to update instead of getting a level that does not exist.
    for (const std::string level : {"258", "1000", "1e300"}) {
        const auto check = [](TestGame& game) {
            EXPECT_EQ(game.app().myModule.progress.lastLevel[Mode::dynamic], 257);
            game.press(text("Dynamic"));
            EXPECT_TRUE(game.alert() && game.alert()->title == "Update required!");
        };
        cases.push_back({"app.json, lastLevel2: " + level,
                         {.files = {{"app.json", withValue(player, "lastLevel2", level)}}},
                         check});
    }

    // A folder in its place cannot be read, nor can a link to a disk that is not there: not even by root. A
    // start on such a save is refused, but the records of a mode are first read when it is played, and may
    // have become unreadable by then.
    const std::map<std::string, std::string> saves = {
        {"app.json", R"({"primeraVez": 0, "lastLevel1": 40, "gemIndex": 6})"},
        {"board1.json", classicBoard},
        {"highScore1.json", highScores},
        {"dailyJson.json", R"({"y2026": {"m3": [1, 2, 3], "g3": [5, 6]}})"}};
    for (const std::string& name : {"board1.json", "highScore1.json"}) {
        for (const bool isFolder : {false, true}) {
            const auto check = [name, contents = saves.at(name), isFolder](TestGame& game) {
                // The game is already running when the file is replaced, since a start on such a
                // save would be refused.
                const fs::path path = game.driver().files().pathFor(Folder::applicationSupport, name);
                const fs::path elsewhere = path.string() + ".elsewhere";
                fs::remove(path);
                if (isFolder)
                    fs::create_directory(path);
                else
                    fs::create_symlink(elsewhere, path);
                game.press(text("Classic"));
                EXPECT_EQ(game.scene(), "game");
                // The first save that is refused tells the player, once, who plays on.
                int told = 0;
                // Called after each step that may try to save. It closes the notice, so one that
                // came back would be counted again.
                const auto readNotice = [&] {
                    if (game.sees(text("Not saved"))) {
                        ++told;
                        game.press(text("OK"));
                    }
                };
                readNotice();
                // A pair, and points: what this run plays is not saved beside the record it could not read.
                const auto cells = game.findAll(frame(globalSheet, GlobalFrame::cell));
                game.tap(cells.at(0).center());
                game.tap(cells.at(1).center());
                game.wait(2s);
                game.app().myModule.progress.score[Mode::classic] += 7;
                // Going home and back gives the game another chance to save, which must bring no
                // second notice.
                game.press(frame(globalSheet, GlobalFrame::gameSettings));
                game.press(frame(globalSheet, GlobalFrame::home));
                readNotice();
                game.press(text("Classic"));
                readNotice();
                EXPECT_EQ(told, 1);
                game.exit();
                // Nothing may have been written over the path: the folder is still a folder and
                // the link still points to the absent file. symlink_status looks at the link
                // itself, where status would follow it and find nothing.
                EXPECT_TRUE(isFolder ? fs::is_directory(path)
                                     : fs::is_symlink(fs::symlink_status(path)) &&
                                           fs::read_symlink(path) == elsewhere);
                EXPECT_FALSE(fs::exists(path.string() + ".bad"));
                EXPECT_THAT(game.console(),
                            Contains(AllOf(HasSubstr("cannot read " + name), HasSubstr(path))));

                if (isFolder)
                    fs::remove(path);
                // Makes the save readable again: a file in place of the folder, or the file the
                // link points to.
                game.writeFile(isFolder ? name : elsewhere.filename().string(), contents);
                game.setup.scene = "game";
                game.start();
                EXPECT_EQ(game.app().myModule.progress.lastLevel[Mode::classic], 40);
                // The 7 points of the run that could not be saved must not turn up here, while
                // level, board, best score and gems are those of the original files.
                EXPECT_EQ(game.app().myModule.progress.score[Mode::classic], 0);
                EXPECT_EQ(runningBoard(game), "55123");
                EXPECT_EQ(game.app().myModule.highScores.stored(Mode::classic).bestEverScore, 900);
                EXPECT_EQ(game.app().myModule.daily.dailyJson.month(2026, 3).gems, (std::vector{5, 6}));
            };
            cases.push_back({(isFolder ? "a folder in place of " : "a link to nowhere in place of ") + name,
                             {.files = saves},
                             check});
        }
    }

    // Written without spaces and with sorted keys, so the file can be compared as text after the
    // exit.
    const char* const winsOfMarch2027 = R"({"y2027":{"g3":[5,6],"m3":[1,2,3]}})";
    cases.push_back({"a clock a year behind",
                     {.date = "2026-03-05T12:00:00",
                      .files = {{"app.json", playerOnGem6}, {"dailyJson.json", winsOfMarch2027}}},
                     [=](TestGame& game) {
                         EXPECT_EQ(game.app().myModule.progress.gemIndex, 6);
                         game.exit();
                         EXPECT_EQ(game.readFile("dailyJson.json"), winsOfMarch2027);
                         // The clock is right again and in the month of the stored wins, so the
                         // gem index must still be 6 and not move on.
                         game.setDate("2027-03-06T12:00:00");
                         game.start();
                         EXPECT_EQ(game.app().myModule.progress.gemIndex, 6);
                     }});

    // The trace names the damage when a check fails. The setup is moved into the game, so a case
    // can be played only once.
    for (Case& damaged : cases) {
        SCOPED_TRACE(damaged.damage);
        TestGame game(std::move(damaged.setup));
        damaged.check(game);
    }
}

TEST(CopyFile, SaysWhatCameOfItAndSparesATargetUnlessToldOtherwise) {
    FrameGame game;
    game.writeFile("source", "new");
    game.writeFile("target", "old", Folder::documents);
    const auto copy = [&](std::string_view source, std::string_view target, Overwrite overwrite) {
        return game.myModule().saves.copyFile({Folder::applicationSupport, source},
                                              {Folder::documents, target}, overwrite);
    };
    // The target exists here, so a missing source is reported whatever the target is.
    EXPECT_EQ(copy("missing", "target", Overwrite::yes), CopyResult::noSource);
    EXPECT_EQ(game.console().back(), "fname = missing");
    EXPECT_EQ(copy("source", "target", Overwrite::no), CopyResult::targetExists);
    EXPECT_EQ(game.readFile("target", Folder::documents), "old");
    // A folder that does not exist is not created; the copy fails, even with overwriting allowed.
    EXPECT_EQ(copy("source", "no folder/target", Overwrite::yes), CopyResult::failed);
    EXPECT_EQ(copy("source", "target", Overwrite::yes), CopyResult::copied);
    EXPECT_EQ(game.readFile("target", Folder::documents), "new");
}

TEST(HighScores, AModeIsReadOnceAndSavedUnderItsOwnName) {
    FrameGame game;
    MyModule& myModule = game.myModule();
    const auto seeded = game.readFile("highScore2.json");
    EXPECT_EQ(myModule.highScores.stored(Mode::dynamic).bestEverScore, 0);
    // Reading the scores of a mode must not write its file.
    EXPECT_EQ(game.readFile("highScore2.json"), seeded);

    myModule.chooseMode(Mode::classic);
    score(game, 50);
    // Choosing the mode again before saving must not read the file anew, or the 50 points would be
    // lost.
    myModule.chooseMode(Mode::classic);
    myModule.highScores.save();
    myModule.chooseMode(Mode::dynamic);
    score(game, 8);
    myModule.highScores.save();
    // Saving 8 for dynamic leaves the 50 of classic alone, so each mode has its own record.
    EXPECT_EQ(myModule.highScores.stored(Mode::classic).weekBestScore, 50);
    EXPECT_EQ(myModule.highScores.stored(Mode::dynamic).weekBestScore, 8);
    EXPECT_THAT(game.console(), Not(Contains(HasSubstr("File error"))));
}

TEST(DailyChallenge, ANewDayDropsTheOldBoardAndANewMonthMovesTheGemsOn) {
    FrameGame game;
    const std::string board = R"({"strLevel":"1a9","dateToPlay":"5320265"})";
    game.writeFile("board3.json", board);
    game.myModule().daily.addWin();
    game.restart();
    // Restarted on the same day, the board and the gem index stay as they are, even with a win
    // added.
    EXPECT_EQ(game.readFile("board3.json"), board);
    EXPECT_EQ(game.myModule().progress.gemIndex, 1);

    // The first of April is a new day and a new month at once, so one restart shows both effects:
    // the board file is emptied to "{}" and the gem index goes from 1 to 5.
    game.setDate("2026-04-01T08:00:00");
    game.restart();
    EXPECT_EQ(game.readFile("board3.json"), "{}");
    EXPECT_EQ(game.myModule().progress.gemIndex, 5);
}

} // namespace
} // namespace quarvel::test
