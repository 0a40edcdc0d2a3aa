/*
 * Plays short games through Play and compares the records on disk with what the screen shows after
 * a change of scene, a suspension, a restart or a closing. A test typically starts from a board
 * string and preferences, makes a move, reaches a save moment and reads the records back. Boards
 * are written cell by cell with 0 for a cleared one, so pairing cells 0 and 1 of 551233 gives
 * 001233. A save is made to fail by a folder standing where a draft has to be written, and
 * PlacedRecords tells which records were renamed into place.
 */
#include "board/play.h"
#include "hosts/native/native_files.h"

#include <sys/inotify.h>
#include <unistd.h>

namespace quarvel::test {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// Watches the records being put in place, as each is at the end of its write.
class PlacedRecords {
public:
    // Renames made before construction go unseen, so a test builds this after the moves whose
    // writes it does not want to count.
    explicit PlacedRecords(const Play& play) {
        inotify_add_watch(descriptor_, play.driver().files().pathFor(Folder::applicationSupport, "").c_str(),
                          IN_MOVED_TO);
    }
    // A copy would close the same descriptor a second time.
    PlacedRecords(const PlacedRecords&) = delete;
    PlacedRecords& operator=(const PlacedRecords&) = delete;
    ~PlacedRecords() { close(descriptor_); }

    /// Since the last call, in order.
    std::vector<std::string> take() const {
        std::vector<std::string> names;
        alignas(inotify_event) std::array<char, 4096> events{};
        // The descriptor does not block, so read fails once the queue is empty and ends the loop
        // instead of hanging the test.
        for (ssize_t size; (size = read(descriptor_, events.data(), events.size())) > 0;) {
            for (ssize_t at = 0; at < size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events.data() + at);
                if (const std::string name = event->name; name.ends_with(".json"))
                    names.push_back(name);
                // Events vary in length: len counts the name with its padding, and the next header
                // starts right after it.
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return names;
    }

private:
    int descriptor_ = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
};

TEST(Saving, EachChangedRecordIsWrittenOnceAndAnUnchangedOneNotAtAll) {
    Play play({.board = "551233", .preferences = {{"lastLevel1", 12}}});
    play.playPair(0, 1);
    const PlacedRecords placed(play);
    play.chooseInSettings(GlobalFrame::home);
    play.waitForScene("menu");
    // The matcher also fails on a name that comes twice, which is how "once" is checked.
    EXPECT_THAT(placed.take(), testing::UnorderedElementsAre("highScore1.json", "app.json", "board1.json"));

    // The first visit to the daily challenge makes its high scores, and the second changes nothing.
    for (const bool isFirst : {true, false}) {
        // The take() of the turn before has emptied the queue, so a name found in this turn comes
        // from this visit.
        play.press(image("dailyBttn.png"));
        play.press(global(GlobalFrame::back));
        EXPECT_EQ(play.scene(), "menu");
        EXPECT_EQ(placed.take(),
                  isFirst ? std::vector<std::string>{"highScore3.json"} : std::vector<std::string>{});
    }
}

// The driver's kill, which starts a new game in the same driver, loses what a failed save held, as the kill
// of a real game does: the next game writes none of it beside its own records.
TEST(Saving, AKillAfterAFailedSaveLeavesTheLastWholeSave) {
    Play play({.board = "551233", .preferences = {{"lastLevel1", 12}}});
    const std::optional<std::string> bests = play.readFile("highScore1.json");
    play.playPair(0, 1);
    const std::filesystem::path blocker =
        draftFor(play.driver().files().pathFor(Folder::applicationSupport, "app.json"));
    // The inner folder keeps the blocker from being empty, so neither a plain remove nor a rename
    // over it can clear the way.
    std::filesystem::create_directories(blocker / "inside");
    play.chooseInSettings(GlobalFrame::home);
    play.waitForScene("menu");
    // The game is killed while the blocker still stands; removing it first would give the held
    // save a chance to succeed.
    play.driver().startAgain();
    std::filesystem::remove_all(blocker);
    play.waitForScene("game");
    // This save has room on the disk again, so anything carried over from the killed game would
    // show up in the checks below.
    play.suspend();
    EXPECT_EQ(play.savedPreferences().value("score1", 0), 0);
    EXPECT_EQ(play.savedCells(), "551233");
    EXPECT_EQ(play.readFile("highScore1.json"), bests) << "the bests of points that were never saved";
}

// As a disk that was full and has room again. A save moment or a suspension that changes no record still
// puts in place what the failed save held, as its records are no longer written unless they change again.
TEST(Saving, ASaveThatFailedGoesAgainAtTheNextSaveMomentThoughItChangesNothing) {
    struct Case {
        std::string moment;
        std::function<void(Play&)> next;
    };
    const auto daily = [](Play& play) {
        play.press(image("dailyBttn.png"));
        play.press(global(GlobalFrame::back));
    };
    for (const Case& next :
         std::vector<Case>{{"a change of screen", daily}, {"a suspension", &Play::suspend}}) {
        SCOPED_TRACE(next.moment);
        Play play({.board = "551233", .preferences = {{"lastLevel1", 12}}});
        play.playPair(0, 1);
        const int score = play.app().myModule.progress.score[Mode::classic];
        // Nothing can be written where a folder stands in the place of a record's draft.
        const std::filesystem::path blocker =
            draftFor(play.driver().files().pathFor(Folder::applicationSupport, "app.json"));
        std::filesystem::create_directories(blocker / "inside");
        play.chooseInSettings(GlobalFrame::home);
        play.waitForScene("menu");
        // The player is told, once, and plays on.
        EXPECT_TRUE(play.sees(text("Not saved")));
        play.press(text("OK"));
        // This visit makes the daily high scores while saving still fails. The same visit as a
        // later save moment then changes no record, and what it writes can only be what was held.
        daily(play);
        EXPECT_FALSE(play.sees(text("Not saved")));
        EXPECT_THAT(play.console(),
                    Contains(HasSubstr("cannot save highScore3.json, highScore1.json, board1.json "
                                       "and app.json")));
        EXPECT_EQ(play.savedPreferences().value("score1", 0), 0);

        std::filesystem::remove_all(blocker);
        next.next(play);
        play.start();
        EXPECT_EQ(play.savedPreferences().value("score1", 0), score);
        EXPECT_EQ(play.savedCells(), "001233");
    }
}

TEST(Saving, ABoardComesBackAfterARestartOfTheApplication) {
    Play play({.mode = Mode::dynamic, .board = "5b5?12?33c|47", .adds = 4, .build = builds::google});
    play.playPair(0, 2);
    play.press(item(ItemFrame::hint));
    play.restart();

    // The pair clears 5b5 to 000, and the first ? opens as 4, the head of the reserve 47. So
    // strLevel holds the cells, the remaining 7 and the cleared 5b5, while the second ? stays
    // shut.
    EXPECT_EQ(play.savedBoard(), (Json{{"strLevel", "000412?33c|7|5b5"},
                                       {"adds", 4},
                                       {"hints", 2},
                                       {"diamondGoal", 1},
                                       {"realDiamondGoal", 2}}));
    EXPECT_EQ(play.shownBoard(), "000412?33c");
    EXPECT_EQ(play.badgeOf(ItemFrame::add), 4);
    EXPECT_EQ(play.badgeOf(ItemFrame::hint), 2);
    EXPECT_TRUE(play.sees(text("4")));
}

TEST(Saving, ASuspensionInMidActionSavesItsResultAndDoesNotDisturbIt) {
    struct Case {
        std::string name;
        std::function<void(Play&)> begin;
        std::string cells;
        int adds = 5;
        int bombs = 2;
        int swaps = 2;
    };
    const auto use = [](int button, std::vector<int> cells) {
        // Captured by value, as the returned function outlives this call and its arguments.
        return [=](Play& play) {
            play.press(item(button));
            for (const int cell : cells)
                play.tapCell(cell);
        };
    };
    const auto add = [](Play& play) {
        play.press(item(ItemFrame::add));
        play.tap(text("Add"));
    };
    // The first nine cells form a row: clearing its 55 empties it, and only 133b is left. The bomb
    // turns the 1 in cell 9 into 0, and the swap exchanges it with the 5 in cell 0. "question"
    // stops at the dialog, so nothing changes, while "add" confirms it, appends the digits 55133
    // without the b and takes adds from 5 to 4.
    for (const Case& action :
         std::vector<Case>{{"pair", [](Play& play) { play.tapPair(0, 1); }, "133b"},
                           {"bomb", use(ItemFrame::bomb, {9}), "550000000033b", 5, 1},
                           {"swap", use(ItemFrame::swap, {0, 9}), "150000000533b", 5, 2, 1},
                           {"question", use(ItemFrame::add, {}), "550000000133b"},
                           {"add", add, "550000000133b55133", 4}}) {
        SCOPED_TRACE(action.name);
        Play play({.mode = Mode::dynamic, .board = "550000000133b||1111111", .build = builds::google});
        // Blanks the record first, so that the cells read below must have been written by a later
        // save.
        play.writeFile("board2.json", "{}");
        action.begin(play);
        // Long enough for the action to begin, short enough to suspend before it has settled.
        play.wait(30ms);
        play.suspend();
        EXPECT_EQ(play.savedCells(), action.cells);
        EXPECT_EQ(play.savedBoard()["adds"], action.adds);
        EXPECT_EQ(play.savedPreferences()["bombs"], action.bombs);
        EXPECT_EQ(play.savedPreferences()["swaps"], action.swaps);

        // The rest of the action now runs out; were its result applied again on top of the saved
        // one, the shown cells would differ.
        play.resume();
        play.wait(Play::settleTime);
        EXPECT_EQ(play.shownBoard(), action.cells);
    }
}

TEST(Saving, ClosingDuringTheLastMoveBooksItsWinOrLoss) {
    struct Case {
        std::string board;
        int level;
        int score;
    };
    // Clearing 55 wins: level 2, and 30 points become 31. Pairing the 55 of 5512 leaves 1 and 2
    // with no adds, a loss: the level stays 1, and the 10 level points go as well as the new one,
    // 30 + 1 - 11 = 20.
    for (const Case& ending : {Case{"55", 2, 31}, Case{"5512", 1, 20}}) {
        Play play({.board = ending.board, .adds = 0, .preferences = {{"score1", 30}, {"levelScore1", 10}}});
        play.tapPair(0, 1);
        play.exit();
        // A finished board is not kept, whichever way it ended.
        EXPECT_EQ(play.savedBoard(), Json::object());
        EXPECT_EQ(play.savedPreferences()["lastLevel1"], ending.level);
        EXPECT_EQ(play.savedPreferences()["score1"], ending.score);
    }
}

TEST(Saving, ASideScreenKeepsTheBoardInPlayAndOnDisk) {
    struct Case {
        std::string scene;
        std::function<void(Play&)> open;
        int wayBack;
    };
    const auto scores = [](Play& play) {
        play.press(global(GlobalFrame::gameSettings));
        play.press(global(GlobalFrame::rowButton));
    };
    for (const Case& side : std::vector<Case>{
             {"scoreScene", scores, GlobalFrame::back},
             {"skinScene", [](Play& play) { play.press(global(GlobalFrame::skins)); }, GlobalFrame::back},
             {"tutorial", [](Play& play) { play.press(global(GlobalFrame::help)); },
              GlobalFrame::closeHeader}}) {
        SCOPED_TRACE(side.scene);
        Play play({.board = "551233"});
        play.playPair(0, 1);
        // The selection is not part of the saved cells, so its ring can tell the board still in
        // play from one rebuilt out of the record.
        play.tapCell(2);
        side.open(play);
        EXPECT_EQ(play.scene(), side.scene);
        // Read while the side screen is still open, so the save has to happen on the way out of
        // the game.
        EXPECT_EQ(play.savedCells(), "001233");

        play.press(global(side.wayBack));
        EXPECT_EQ(play.shownBoard(), "001233");
        EXPECT_TRUE(play.sees(selectionRing)) << "the board was built anew";
    }
}

TEST(Saving, AnotherSkinRedrawsTheSameBoard) {
    Play play({.board = "551233", .adds = 2});
    play.playPair(0, 1);
    play.press(global(GlobalFrame::skins));
    play.app().sceneVariables.numerosTile = 4;
    play.press(global(GlobalFrame::back));

    EXPECT_EQ(play.shownBoard(), "001233");
    // Six tiles of the new sheet match the six cells of 001233, the cleared ones included.
    EXPECT_EQ(play.findAll(frame(numeros4Sheet)).size(), 6U);
    EXPECT_EQ(play.badgeOf(ItemFrame::add), 2);
    play.press(item(ItemFrame::hint));
    EXPECT_TRUE(play.sees(global(GlobalFrame::hintRingSkin4)));
}

TEST(Saving, ADailyBoardIsDroppedOnceItsDayHasPassed) {
    Play play({.mode = Mode::daily, .board = "5533a"});
    play.playPair(0, 1);
    play.suspend();
    EXPECT_EQ(play.savedBoard()["dateToPlay"], "5320265");
    play.resume();
    // Nothing is played between the two suspensions; the date alone turns the saved board into an
    // empty object.
    play.setDate("2026-03-06T00:01:00");
    play.suspend();
    EXPECT_EQ(play.savedBoard(), Json::object());
}

TEST(Saving, AMalformedBoardCountsAsNoneAndIsKept) {
    const Play play({.board = "12?x"});
    // The malformed string has four characters, so more than nine cells means that a new board was
    // dealt.
    EXPECT_GT(play.cells().size(), 9U);
    EXPECT_THAT(play.readFile("board1.json.bad").value_or(""), HasSubstr("12?x"));
}

TEST(Saving, AnUnreadableLevelSaysSoAndLeavesTheWayToTheMenuOpen) {
    Play play({.mode = Mode::dynamic, .preferences = {{"lastLevel2", 257}}});
    EXPECT_THAT(play.console(), Contains(HasSubstr("mode 2, id 257: ")));
    play.wait(1s);
    EXPECT_TRUE(play.sees(text("Oops!")));
    play.press(text("OK"));
    play.chooseInSettings(GlobalFrame::home);
    EXPECT_EQ(play.scene(), "menu");
    // The level that failed to load must not leave a board behind for the next start.
    EXPECT_EQ(play.savedBoard(), Json::object());
}

} // namespace
} // namespace quarvel::test
