/*
 * Checks the shipped level data against the rules of the game. Level strings are read from the
 * SQLite database, played through with their stored solutions, compared with the web copies and
 * tested for the traits of their mode. Ids count from 1, so a level is found at id - 1 in its
 * vector. The asset paths are relative, so the tests must run from the folder that holds assets.
 */
#include "rules/boards.h"
#include "rules/level_file.h"
#include "rules/outcome.h"
#include "solutions/solutions.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <fstream>
#include <iterator>
#include <set>

namespace quarvel::rules {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;
using testing::MatchesRegex;

/// The level strings of the shipped database, whose ids must count from 1.
std::vector<std::string> shippedLevels(Mode mode) {
    // The code is appended first, so codes.size() is the id this row must have: the third row
    // needs id 3. Otherwise SQLITE_ABORT stops sqlite3_exec and the expectation on its result
    // fails.
    const auto addRow = [](void* list, int, char** values, char**) {
        auto& codes = *static_cast<std::vector<std::string>*>(list);
        codes.emplace_back(values[1]);
        return values[0] == std::to_string(codes.size()) ? SQLITE_OK : SQLITE_ABORT;
    };
    const std::string query =
        "SELECT id, levelCode FROM levels" + std::to_string(modeNumber(mode)) + " ORDER BY id";
    std::vector<std::string> codes;
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2("assets/database/levels.db", &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, query.c_str(), addRow, &codes, nullptr), SQLITE_OK);
    sqlite3_close(db);
    return codes;
}

testing::AssertionResult wins(Board board, Mode mode, const solutions::Line& line) {
    int adds = addsPerLevel;
    for (std::size_t number = 1; number <= line.size(); ++number) {
        const solutions::Step& step = line[number - 1];
        if (!step) {
            // The order matters: adds-- runs only if an add is left and this is not the first
            // step, and standing receives the count before this add is spent. Adding is accepted
            // only when the board is out of moves.
            if (adds == 0 || number == 1 || standing(board, mode, adds--) != Standing::outOfMoves)
                return testing::AssertionFailure() << "step " << number << " may not add numbers";
            addNumbers(board);
            continue;
        }
        const auto move = checkPair(board, step->first, step->second);
        if (!move)
            return testing::AssertionFailure() << "step " << number << " is refused";
        // The win must come exactly at the last step, so a line of 20 steps that already wins at
        // step 18 fails too.
        if (winsLevel(board, mode, *move))
            return testing::AssertionResult{number == line.size()} << "won at step " << number;
    }
    return testing::AssertionFailure() << "the line ends without a win";
}

TEST(ShippedLevels, EveryLevelIsWonByItsStoredLine) {
    for (const Mode mode : allModes) {
        const std::vector<std::string> codes = shippedLevels(mode);
        const std::vector<solutions::Line> lines = solutions::winningLines(mode);
        ASSERT_EQ(codes.size(), static_cast<std::size_t>(levelCount(mode)));
        ASSERT_EQ(lines.size(), codes.size());
        for (std::size_t level = 0; level < codes.size(); ++level)
            EXPECT_TRUE(wins(boardOf(codes[level]), mode, lines[level])) << codes[level];
    }
}

TEST(ShippedLevels, WebFilesMirrorTheDatabase) {
    for (const Mode mode : allModes) {
        std::ifstream file("assets/database/levels" + std::to_string(modeNumber(mode)) + ".json");
        EXPECT_EQ(std::string(std::istreambuf_iterator(file), {}), *writeLevelFile(shippedLevels(mode)));
    }
}

TEST(ShippedLevels, EachModeHasItsOwnKindOfBoard) {
    for (const std::string& code : shippedLevels(Mode::classic))
        EXPECT_THAT(code, MatchesRegex("[1-9]{32}"));

    std::set<char> fruits;
    int id = 0;
    for (const std::string& code : shippedLevels(Mode::dynamic)) {
        const Board board = boardOf(code);
        EXPECT_THAT(code, MatchesRegex("[1-9b-l?|]+"));
        // id still counts from 0 here, so the expected height grows from 5 rows at the first level
        // to 12 at id 255. The lock check below increments it, requiring locks from level 8 on and
        // none before.
        EXPECT_NEAR(board.rowCount(), 5 + 7 * id / 255.0, 1.5) << code;
        EXPECT_GT(board.goalCount(), 0) << code;
        EXPECT_EQ(board.lockedCount() > 0, ++id >= 8) << code;
        std::copy_if(code.begin(), code.end(), std::inserter(fruits, fruits.end()), isGoalSymbol);
    }
    // The pattern allows the 11 letters b to l, so each of them must occur in some level.
    EXPECT_EQ(fruits.size(), 11U);

    for (const std::string& code : shippedLevels(Mode::daily)) {
        EXPECT_THAT(code, MatchesRegex("[1-9a?|]+"));
        EXPECT_THAT(boardOf(code).rowCount(), AllOf(Ge(6), Le(12))) << code;
        EXPECT_THAT(boardOf(code).goalCount(), AllOf(Ge(4), Le(16))) << code;
    }
}

TEST(ShippedLevels, NoTwoShareARowsWorthOfTiles) {
    std::set<std::string> runs;
    for (const Mode mode : allModes) {
        for (const std::string& code : shippedLevels(mode)) {
            const std::string cells = code.substr(0, code.find('|'));
            // Only whole runs counted from the start are compared: with nine columns, 32 cells
            // give runs at 0, 9 and 18, and the last five cells are left out.
            for (std::size_t start = 0; start + standardColumns <= cells.size(); start += standardColumns)
                EXPECT_TRUE(runs.insert(cells.substr(start, standardColumns)).second) << code;
        }
    }
}

TEST(ShippedLevels, TheCellsThatTheItemTipsLightUpAreTheFirstMove) {
    for (const auto& [mode, id] : {std::pair{Mode::dynamic, 1}, {Mode::daily, 1}, {Mode::dynamic, 8}}) {
        const bool isLockTip = id == 8;
        const Pair lit{41, isLockTip ? 42 : 43};
        EXPECT_EQ(solutions::winningLine(mode, id).at(0), lit);

        Board board = boardOf(shippedLevels(mode).at(static_cast<std::size_t>(id - 1)));
        const Move move = checkPair(board, lit.first, lit.second).value();
        // At level 8, tiles 41 and 42 open the lock at 43. The other two levels pair 41 with 43
        // and collect the goal between them, at 42.
        EXPECT_THAT(isLockTip ? move.unlocked : move.collected, testing::Contains(isLockTip ? 43 : 42));
    }
}

} // namespace
} // namespace quarvel::rules
