/*
 * Plays records into being, damages one of them or shifts the clock, starts the game again and
 * checks that boards, scores and gems have survived. Each add function appends cases to one list,
 * and the test at the end runs them one by one: a fresh game, then prepare, then check on the same
 * game. What prepare learns reaches check through shared pointers, because both are built before
 * either runs. Records are changed only after the game has been left, as its own saving would
 * otherwise write over the damage.
 */
#include "board/play.h"
#include "rules/moves.h"
#include "rules/saved_board.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <set>

namespace quarvel::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// A returning player's records are made by playing; then one of them is damaged, or the clock is set wrong.
// Each case has its control: the same records undamaged, or the clock right.

const char* const player = R"({"primeraVez": 0})";

void setDay(TestGame& game, int year, int month, int day) {
    // 2027, 3, 5 becomes "2027-03-05T12:00:00"; noon keeps the day well away from midnight.
    game.setDate(fmt::format("{}-{:02}-{:02}T12:00:00", year, month, day));
}

/// Wins the daily challenge of each day, in a run of its own that ends in good order.
void winDays(Play& play, int year, int month, const std::vector<int>& days) {
    for (const int day : days) {
        setDay(play, year, month, day);
        // The restart comes after the change of date, so the game meets the day at its start; the
        // restart after the loop does the same service for the last win.
        play.restart();
        play.app().myModule.daily.addWin();
    }
    play.restart();
}

std::vector<int> gemsOf(const Play& play, int year, int month) {
    // Read from the running game's record and not from the file.
    return play.app().myModule.daily.dailyJson.month(year, month).gems;
}

/// Every gem that the record holds, and no gem twice.
void expectNoGemTwice(const Play& play, const std::vector<std::pair<int, int>>& months) {
    // A multiset keeps repeats, so a gem awarded in two months is counted twice. Only the listed
    // months are looked at, so a caller has to name each month it has played.
    std::multiset<int> gems;
    for (const auto& [year, month] : months) {
        for (const int gem : gemsOf(play, year, month))
            gems.insert(gem);
    }
    for (const int gem : gems)
        EXPECT_EQ(gems.count(gem), 1) << "gem " << gem;
}

void playHintedPair(Play& play) {
    play.press(item(ItemFrame::hint));
    const std::vector<int> pair = play.hintedCells();
    // Guards the two indices below. A failure leaves only this function; the caller carries on.
    ASSERT_EQ(pair.size(), 2);
    play.playPair(pair[0], pair[1]);
}

/// Plays a pair of the mode's first level, and leaves for the menu, which saves.
void playAPairAndLeave(Play& play) {
    playHintedPair(play);
    // Going home first saves the board in its record, which the callers then read or damage.
    play.chooseInSettings(GlobalFrame::home);
    play.exit();
}

std::string withStrLevel(const std::string& record, const std::string& levelCode) {
    Json saved = Json::parse(record);
    // Only the level string is replaced; the counts and the date in the record stay as play left
    // them.
    saved["strLevel"] = levelCode;
    return saved.dump();
}

std::string digits(int count) {
    std::string cells;
    // Repeats 1 to 9: digits(12) is "123456789123".
    for (int cell = 0; cell < count; ++cell)
        cells += static_cast<char>('1' + cell % 9);
    return cells;
}

struct Case {
    std::string name;
    GameSetup setup;
    /// Plays the records into being, damages them or sets the clock, and starts again.
    std::function<void(Play&)> prepare;
    // Runs after prepare, on the game that prepare started last.
    std::function<void(Play&)> check;
};

// A record of preferences that is no JSON at all: with progress in another record, the first game has been
// played, and Classic continues its board instead of opening the tutorial, whose end would empty it.
void addLostPreferences(std::vector<Case>& cases) {
    // Each damage has a name. The name "intact" marks the control, whose record is left alone.
    const std::pair<const char*, std::string> damages[] = {{"empty", ""},
                                                           {"cut short", R"({"primeraVez": 0, "lastLe)"},
                                                           {"garbage", "\x07garbage"},
                                                           {"invalid UTF-8", "{\"promo\": \"\xc3\x28\"}"},
                                                           {"intact", ""}};
    const auto damaging = [](std::string name, std::string damage, std::function<void(Play&)> record) {
        // Everything is captured by value, since the function returned here runs long after these
        // parameters are gone.
        return [=](Play& play) {
            record(play);
            // The name decides and not the text, because an empty text is itself one of the
            // damages.
            if (name != "intact")
                play.writeFile(play.setup.build.isWeb() ? "portal-preferences" : "app.json", damage);
            // The game now begins at its normal opening instead of on the board, so that the check
            // can choose Classic by hand.
            play.setup.scene = "";
            play.start();
        };
    };
    // The pointer is still unfilled when the case is built and is read only during the check. A
    // null one means that there is no board to compare.
    const auto opensTheGame = [](std::shared_ptr<Json> board) {
        return [=](Play& play) {
            play.press(text("Classic"));
            EXPECT_EQ(play.scene(), "game");
            // Losing the preferences must not be taken for a new player, but the level has to stay
            // at the first one too.
            EXPECT_EQ(play.app().myModule.progress.lastLevel[Mode::classic], 1);
            if (board) {
                EXPECT_EQ(play.savedBoard(), *board);
                EXPECT_EQ(play.shownBoard(), play.savedCells());
            }
        };
    };
    const auto withABoard = [&](std::string name, const std::string& damage, const BuildInfo& build) {
        // Shared by the two halves of the case: leaving fills it, the check compares with it.
        const auto board = std::make_shared<Json>();
        // An untouched board is saved in Classic: it shows only that Classic has been played.
        const auto leaveABoard = [=](Play& play) {
            play.chooseInSettings(GlobalFrame::home);
            play.exit();
            *board = play.savedBoard();
        };
        cases.push_back({fmt::format("{} {}, a running board",
                                     build.isWeb() ? "the portal's preferences" : "app.json", name),
                         Play::setupFor({.build = build}), damaging(name, damage, leaveABoard),
                         opensTheGame(board)});
    };
    for (const auto& [name, damage] : damages)
        withABoard(name, damage, {});
    // On the web the preferences are stored under another name, so one kind of damage is tried
    // there as well.
    withABoard(damages[2].first, damages[2].second, builds::web());
    // With the board's record removed, only the score is left to tell that Classic has been
    // played.
    const auto scoreOnly = [](Play& play) {
        playAPairAndLeave(play);
        std::filesystem::remove(play.driver().files().pathFor(Folder::applicationSupport, "board1.json"));
    };
    // Here the only trace is a win in the daily record, with no board and no score in Classic.
    const auto dailyWinOnly = [](Play& play) {
        play.app().myModule.daily.addWin();
        play.exit();
    };
    const auto& [garbage, garbled] = damages[2];
    cases.push_back({"app.json garbage, a high score", Play::setupFor({}),
                     damaging(garbage, garbled, scoreOnly), opensTheGame(nullptr)});
    cases.push_back({"app.json garbage, a daily win",
                     {.files = {{"app.json", player}}},
                     damaging(garbage, garbled, dailyWinOnly),
                     opensTheGame(nullptr)});
    // The opposite case: without progress in any record, the same damage must still lead to the
    // tutorial.
    cases.push_back({"app.json garbage, a new player's records",
                     {},
                     damaging(garbage, garbled, [](Play& play) { play.exit(); }),
                     [](Play& play) {
                         play.press(text("Classic"));
                         EXPECT_EQ(play.scene(), "tutorial");
                     }});
}

// A saved board that play of its mode cannot make: the level's own board is dealt, and the score stays.
void addUnplayableBoards(std::vector<Case>& cases) {
    const struct {
        std::string name;
        Mode mode;
        // Gets the level string that play has saved and returns the one to store instead; several
        // ignore what they get.
        std::function<std::string(std::string)> damage;
        // True when the damaged record is set aside in a file ending in ".bad" and a fresh board
        // is dealt; false when the board is accepted and shown.
        bool isKept;
    } boards[] = {
        {"Classic, fruits", Mode::classic, [](std::string) { return std::string("abc"); }, true},
        {"Classic, a lock", Mode::classic, [](std::string) { return std::string("5?5|1"); }, true},
        {"Classic, a million digits", Mode::classic, [](std::string) { return digits(1'000'000); }, true},
        {"Classic, one cell longer than play makes", Mode::classic,
         [](std::string) { return digits(rules::longestBoard(Mode::classic) + 1); }, true},
        {"Classic, as long as play makes", Mode::classic,
         [](std::string) { return digits(rules::longestBoard(Mode::classic)); }, false},
        {"Classic, intact", Mode::classic, [](std::string cells) { return cells; }, false},
        {"Daily, a fruit in place of each gem", Mode::daily,
         [](std::string cells) {
             // With each 'a' turned into 'b' the board has no gem left, which play of Daily cannot
             // bring about.
             std::replace(cells.begin(), cells.end(), 'a', 'b');
             return cells;
         },
         true},
        {"Daily, one cell longer than play makes", Mode::daily,
         [](std::string) { return digits(rules::longestBoard(Mode::daily)) + "a"; }, true},
        {"Daily, as long as play makes", Mode::daily,
         [](std::string) { return digits(rules::longestBoard(Mode::daily) - 1) + "a"; }, false},
        {"Daily, intact", Mode::daily, [](std::string cells) { return cells; }, false},
    };
    // The lambdas copy the row they use, so they stay valid after this table has gone.
    for (const auto& board : boards) {
        const std::string file = boardFile(board.mode);
        // Both are filled while prepare runs: the record as it was damaged, and the score that
        // must outlive the board.
        const auto damagedRecord = std::make_shared<std::string>();
        const auto score = std::make_shared<int>();
        const auto prepare = [=](Play& play) {
            playAPairAndLeave(play);
            *score = play.app().myModule.progress.score[board.mode];
            // Read after the game has been left, so the record already holds the pair just played.
            const std::string saved = *play.readFile(file);
            *damagedRecord = withStrLevel(saved, board.damage(Json::parse(saved)["strLevel"]));
            play.writeFile(file, *damagedRecord);
            play.start();
        };
        const auto check = [=, isKept = board.isKept](Play& play) {
            // The record set aside must equal the damaged one character for character; for an
            // accepted board there must be no such file.
            EXPECT_EQ(play.readFile(file + ".bad"), isKept ? std::optional(*damagedRecord) : std::nullopt);
            const std::string levelCode = Json::parse(*damagedRecord)["strLevel"];
            // The preferences name level 2, so a dropped board is replaced by that level's own
            // cells. An accepted one shows its cells up to the first bar.
            EXPECT_EQ(play.shownBoard(),
                      isKept ? shippedCells(play, 2) : levelCode.substr(0, levelCode.find('|')));
            EXPECT_EQ(play.app().myModule.progress.score[board.mode], *score);
            // The pair played before must have scored, or the comparison above might only set 0
            // against 0.
            EXPECT_GT(*score, 0);
        };
        // Beyond the first level, whose tip would cover the board.
        const Json level = {{"lastLevel" + std::to_string(rules::modeNumber(board.mode)), 2}};
        cases.push_back({"board" + std::to_string(rules::modeNumber(board.mode)) + ".json, " + board.name,
                         Play::setupFor({.mode = board.mode, .preferences = level}), prepare, check});
    }
}

// A board that five adds have grown as long as play makes, whose count of adds is lost: the count takes only
// what play can have left, the control's none, so that no add grows the board into one that the next entry
// drops.
void addLostAdds(std::vector<Case>& cases) {
    // The control keeps its count. Both runs must end alike, which shows that a lost count is not
    // filled up again.
    for (const bool isLost : {true, false}) {
        const auto grown = std::make_shared<std::string>();
        const auto prepare = [=](Play& play) {
            // Uses up each add that the level allows; only then is the board as long as play can
            // make it.
            for (int add = 0; add < rules::addsPerLevel; ++add) {
                play.press(item(ItemFrame::add));
                play.press(text("Add"));
                // The new tiles grow in one after the other.
                play.wait(40s);
            }
            play.chooseInSettings(GlobalFrame::home);
            play.exit();
            *grown = play.savedCells();
            // The case rests on this length: with one more add the board would be too long to be
            // accepted again.
            ASSERT_EQ(grown->size(), static_cast<std::size_t>(rules::longestBoard(Mode::classic)));
            if (isLost) {
                Json record = play.savedBoard();
                // Only the count goes; the level string stays whole, so the board itself is still
                // good.
                record.erase("adds");
                play.writeFile("board1.json", record.dump());
            }
            play.start();
        };
        const auto check = [=](Play& play) {
            // Zero must be shown in both runs, even though one record no longer says so.
            EXPECT_EQ(play.badgeOf(ItemFrame::add), CounterFrame::zero);
            play.press(item(ItemFrame::add));
            // With no adds left the question may stay away, so it is answered only if it comes.
            if (play.sees(text("Add")))
                play.press(text("Add"));
            play.wait(40s);
            // Leaving and starting again makes the game judge the board anew, and a board grown
            // once more would be dropped at this point.
            play.chooseInSettings(GlobalFrame::home);
            play.exit();
            play.start();
            EXPECT_EQ(play.shownBoard(), *grown);
            EXPECT_EQ(play.readFile("board1.json.bad"), std::nullopt);
        };
        cases.push_back(
            {isLost ? "board1.json grown by five adds, without adds" : "board1.json grown by five adds",
             Play::setupFor({.preferences = {{"lastLevel1", 2}}}), prepare, check});
    }
}

// The gems of a month whose list of days is lost stay, and prove its first wins.
void addLostDays(std::vector<Case>& cases) {
    for (const bool isLost : {true, false}) {
        const auto prepare = [=](Play& play) {
            // A first month is played so that March starts at gem 5. The first three wins of a
            // month bring two gems, here 5 and 6.
            winDays(play, 2027, 2, {1, 2, 3});
            winDays(play, 2027, 3, {1, 2, 3});
            play.exit();
            if (isLost) {
                Json record = Json::parse(*play.readFile("dailyJson.json"));
                // Takes away only the days of March; its gems are kept elsewhere in the record and
                // must be enough.
                record["y2027"].erase("m3");
                play.writeFile("dailyJson.json", record.dump());
            }
            // The date is set before the start, so the game opens in the damaged month.
            setDay(play, 2027, 3, 5);
            play.start();
        };
        const auto check = [](Play& play) {
            EXPECT_EQ(play.app().myModule.progress.gemIndex, 6);
            EXPECT_EQ(gemsOf(play, 2027, 3), (std::vector{5, 6}));
            // If the lost days counted as no wins, this one would be the first of the month and
            // bring a gem. It has to count as the fourth, so the gems and the index stay at 6.
            play.app().myModule.daily.addWin();
            play.restart();
            EXPECT_EQ(gemsOf(play, 2027, 3), (std::vector{5, 6})) << "the fourth win awards nothing";
            EXPECT_EQ(play.app().myModule.progress.gemIndex, 6);
            // The damage is made good in place and no record may be set aside.
            EXPECT_THAT(play.console(), Not(Contains(HasSubstr(".bad"))));
        };
        cases.push_back({isLost ? "dailyJson.json, March without m3" : "dailyJson.json, March intact",
                         {.files = {{"app.json", player}}},
                         prepare,
                         check});
    }
}

// The gem series with a clock that was ahead, or is behind.
void addWrongClocks(std::vector<Case>& cases) {
    for (const bool wasAhead : {true, false}) {
        const auto prepare = [=](Play& play) {
            // March takes gems 1 and 2. A month starts a new four, so the following ones begin at
            // 5, 9 and 13.
            winDays(play, 2027, 3, {1, 2, 3});
            if (wasAhead)
                winDays(play, 2028, 3, {9});
            for (int month = 4; month <= 7; ++month)
                winDays(play, 2027, month, {1, 2, 3});
        };
        const auto check = [=](Play& play) {
            // The stray win in March 2028 uses the four that begins at 5. April then starts at 9
            // instead of 5, and the later months move on by four as well.
            const std::vector<std::vector<int>> expected =
                wasAhead ? std::vector<std::vector<int>>{{9, 10}, {13, 14}, {17, 18}, {21, 22}}
                         : std::vector<std::vector<int>>{{5, 6}, {9, 10}, {13, 14}, {17, 18}};
            // April is the first entry, hence the month less 4.
            for (int month = 4; month <= 7; ++month)
                EXPECT_EQ(gemsOf(play, 2027, month), expected.at(static_cast<std::size_t>(month - 4)))
                    << month;
            // The month from the wrong clock is included, because that is where a repeated gem
            // would show.
            expectNoGemTwice(play, {{2027, 3}, {2028, 3}, {2027, 4}, {2027, 5}, {2027, 6}, {2027, 7}});
        };
        cases.push_back({wasAhead ? "March 2028 played with a clock ahead, then April to July 2027"
                                  : "April to July 2027",
                         {.files = {{"app.json", player}}},
                         prepare,
                         check});
    }

    for (const bool isBehind : {true, false}) {
        const auto prepare = [=](Play& play) {
            // Starts the month in the middle of a four: the first gem is 7 and the third win
            // brings 8.
            play.app().myModule.progress.gemIndex = 7;
            winDays(play, 2027, 3, {1, 2, 5});
            // The gems to collect are the one that the win awards.
            setDay(play, isBehind ? 2026 : 2027, 3, 6);
            // The screens below must open with the new date already in force.
            play.restart();
            play.press(image("dailyBttn.png"));
            play.press(frame(calendarSheet, CalendarFrame::play));
            // A year behind, March 2026 is a month of its own and offers 9. With the clock right
            // it is still March 2027, where 8 is the current gem.
            EXPECT_TRUE(play.sees(image(isBehind ? "gem9.png" : "gem8.png")));
            // Two wins bring one gem to a month that is new, but none to the month that already
            // has three wins.
            winDays(play, isBehind ? 2026 : 2027, 3, {6, 7});
            // Seven more wins in the true month bring its third gem in both runs.
            winDays(play, 2027, 3, {10, 11, 12, 13, 14, 15, 16});
        };
        const auto check = [=](Play& play) {
            using Gems = std::vector<int>;
            // With the clock behind, 9 has gone to 2026 and the true month goes on with 11, so 10
            // is passed over and not awarded twice.
            EXPECT_EQ(gemsOf(play, 2027, 3), (isBehind ? Gems{7, 8, 11} : Gems{7, 8, 9}));
            EXPECT_EQ(gemsOf(play, 2026, 3), (isBehind ? Gems{9} : Gems{}));
            expectNoGemTwice(play, {{2026, 3}, {2027, 3}});
        };
        cases.push_back(
            {isBehind ? "two wins with a clock a year behind" : "the same wins with the clock right",
             {.files = {{"app.json", player}}},
             prepare,
             check});
    }

    // A month that a clock behind put before the others was the last one played all the same.
    for (const bool isBehind : {true, false}) {
        const auto prepare = [=](Play& play) {
            winDays(play, 2027, 3, {1, 2, 3});
            // With the clock behind, this win opens a new month and takes gem 5. With the clock
            // right it is the fourth in March and brings nothing.
            winDays(play, isBehind ? 2026 : 2027, 3, {6});
            winDays(play, 2027, 4, {1});
        };
        const auto check = [=](Play& play) {
            // April must follow the month played last, not the latest one by date: 9 after the
            // stray 5, but 5 after March alone.
            EXPECT_EQ(gemsOf(play, 2027, 4), std::vector{isBehind ? 9 : 5});
            expectNoGemTwice(play, {{2026, 3}, {2027, 3}, {2027, 4}});
        };
        cases.push_back({isBehind ? "one win with a clock a year behind, then the next month"
                                  : "the same win with the clock right, then the next month",
                         {.files = {{"app.json", player}}},
                         prepare,
                         check});
    }

    // The months won tell where the series stands when the preference that says it is lost.
    for (const char* damage : {"", "missing", R"("x")", "-3"}) {
        // The empty text is the control, "missing" removes the key, and the others are stored as
        // JSON: a string and a negative number.
        const std::string value = damage;
        const auto prepare = [=](Play& play) {
            winDays(play, 2027, 1, {1, 2, 3});
            // Two wins leave February with gem 5 alone, so the restored index has to lead on to 6
            // and neither repeat 5 nor open a new four.
            winDays(play, 2027, 2, {1, 2});
            play.exit();
            Json preferences = Json::parse(*play.readFile("app.json"));
            if (value == "missing")
                preferences.erase("gemIndex");
            else if (!value.empty())
                preferences["gemIndex"] = Json::parse(value);
            play.writeFile("app.json", preferences.dump());
            play.start();
            // The third win completes February after the damage; the win in March then shows that
            // the next four begins at 9.
            winDays(play, 2027, 2, {3});
            winDays(play, 2027, 3, {1});
        };
        const auto check = [=](Play& play) {
            EXPECT_EQ(gemsOf(play, 2027, 2), (std::vector{5, 6}));
            EXPECT_EQ(gemsOf(play, 2027, 3), std::vector{9});
            expectNoGemTwice(play, {{2027, 1}, {2027, 2}, {2027, 3}});
        };
        cases.push_back({value.empty() ? "the gem index as it was saved" : "the gem index " + value,
                         {.files = {{"app.json", player}}},
                         prepare,
                         check});
    }

    // A damaged year is written back as an empty one. Only today's own year holds the month change back: it
    // may hold April's own first wins, which the current gem would follow.
    const struct {
        const char* year;
        int played;
        // The index expected on 1 April, and also the gem that April's first win brings. March
        // ended at 2, so 5 means that the month change went through and 2 that it was held back.
        int gem;
    } years[] = {{"y2030", 2027, 5}, {"y2027", 2026, 2}, {"y2026", 2026, 5}};
    for (const auto& damaged : years) {
        const std::string year = damaged.year;
        const int played = damaged.played;
        const int gem = damaged.gem;
        const auto prepare = [=](Play& play) {
            winDays(play, played, 3, {1, 2, 3});
            play.exit();
            Json record = Json::parse(*play.readFile("dailyJson.json"));
            // Puts a number where the year's months belong. For 2030, which was never played, this
            // adds the key.
            record[year] = 0;
            play.writeFile("dailyJson.json", record.dump());
            setDay(play, 2027, 4, 1);
            play.start();
        };
        const auto check = [=](Play& play) {
            EXPECT_EQ(play.app().myModule.progress.gemIndex, gem);
            // The first start has already dealt with the damaged year. A second one must not move
            // the index on again.
            play.restart();
            EXPECT_EQ(play.app().myModule.progress.gemIndex, gem) << "a second start";
            play.app().myModule.daily.addWin();
            EXPECT_EQ(gemsOf(play, 2027, 4), std::vector{gem});
        };
        cases.push_back({fmt::format("dailyJson.json, {}: 0, on 1 April 2027", year),
                         {.files = {{"app.json", player}}},
                         prepare,
                         check});
    }
}

TEST(ReturningPlayer, ADamagedRecordOrAWrongClockCostsNoBoardAndNoGem) {
    // The whole list is built first, so nothing has been played yet when a case captures its
    // pointers.
    std::vector<Case> cases;
    addLostPreferences(cases);
    addUnplayableBoards(cases);
    addLostAdds(cases);
    addLostDays(cases);
    addWrongClocks(cases);
    // Not const, because the setup is moved out of the case; each case runs only once.
    for (Case& current : cases) {
        SCOPED_TRACE(current.name);
        Play play(std::move(current.setup));
        // A failed ASSERT inside prepare ends only prepare, and check still runs on what is there.
        current.prepare(play);
        current.check(play);
    }
}

} // namespace
} // namespace quarvel::test
