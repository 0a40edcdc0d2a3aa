/*
 * Plays moves on small boards drawn as text and compares the boards and move reports that come
 * back with values worked out by hand. The moves change the board they are given, so a position is
 * built or copied again once a move on it has been accepted. Tile indices count from 1 in reading
 * order and stay with their tiles when rows collapse. The search tests take checkPair as their
 * yardstick: checkForSolution must find a pair exactly when checkPair accepts one, and openPairs
 * must list them all.
 */
#include "rules/boards.h"
#include "rules/level_code.h"
#include "rules/outcome.h"

#include <gmock/gmock.h>

#include <map>

namespace quarvel::rules {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Indices = std::vector<TileIndex>;

TEST(LevelCode, AllFourShapesReadAndWriteBack) {
    for (const char* code : {"1234a6789", "12?45678b|9", "10345678b||2", "10?45678b|9|2", "50l0??|38|c7"})
        EXPECT_EQ(Board::fromLevelCode(code).valueOr({}).levelCode(), code);

    // The later sections are dealt out from left to right: the two '0' cells take the former
    // values 'c' and '7', the two '?' the hidden digits 3 and 8.
    EXPECT_THAT(*readLevelCode("50l0??|38|c7"),
                ElementsAre(Tile{'5'}, Tile{'c', TileState::cleared}, Tile{'l'},
                            Tile{'7', TileState::cleared}, Tile{'3', TileState::locked},
                            Tile{'8', TileState::locked}));
}

// Places count from 1 within their own section. Cleared cells alone do not make a board, so
// "00||12" fails although its former values fit.
TEST(LevelCode, MalformedStringsSayWhatIsWrong) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "no tile"},
        {"00||12", "no tile"},
        {"12m4", "'m' at place 3 of the cells"},
        {"12\xff", "0xff at place 3"},
        {"1?", "0 hidden digits for 1 '?'"},
        {"1?|23", "2 hidden digits for 1 '?'"},
        {"1?|a", "'a' at place 1 of the hidden digits"},
        {"1?|0", "'0' at place 1 of the hidden digits"},
        {"100||5", "1 former values for 2 '0'"},
        {"10||?", "'?' at place 1 of the former values"},
        {"11|||", "4 sections"},
    };
    for (const auto& [code, reason] : cases)
        EXPECT_THAT(Board::fromLevelCode(code).error(), HasSubstr(reason)) << code;
}

TEST(Board, LaysOutRowsAndDropsOnesThatAreClearedAlready) {
    // A Row holds its number, the index of its first tile and its tile count. Row 2 is dropped,
    // yet row 3 keeps its number and starts at 7, since the dropped cells still use up 4 to 6.
    const Board board = boardOf("12a ... ?5|7");
    EXPECT_THAT(board.rows(), ElementsAre(Row{1, 1, 3}, Row{3, 7, 2}));
    EXPECT_EQ(board.tileAt({1, 1}), 8);
    EXPECT_EQ(board.cellOf(8), (Cell{1, 1}));
    // Cells count from 0 over the rows that remain, so {1, 2} is the missing third cell of the
    // short last row.
    for (const Cell outside : {Cell{1, 2}, Cell{2, 0}, Cell{-1, 0}, Cell{0, -1}, Cell{0, 3}})
        EXPECT_FALSE(board.tileAt(outside));
    for (const TileIndex gone : {0, 5, 9})
        EXPECT_FALSE(board.cellOf(gone));
    EXPECT_EQ(std::tuple(board.digitCount(), board.goalCount(), board.lockedCount()), std::tuple(3, 1, 1));
}

TEST(PairRule, JoinsAlongEveryKindOfPathInEitherTapOrder) {
    struct Case {
        const char* name;
        const char* board;
        Pair pair;
        int points;
        Indices path;
        Indices collected;
    };
    // Touching tiles score 1, others 4, and so does the wrap from tile 4 to 5 with its empty path.
    // In the last two cases reading order is open too, but the column or diagonal is taken: 1 and
    // 9 collect tile 5 alone, not 2 to 8.
    const Case cases[] = {
        {"side by side", "3372 2222", {1, 2}, 1, {}, {}},
        {"one above the other", "3a22 7222", {1, 5}, 1, {}, {}},
        {"corner to corner", "23aa 7222", {2, 5}, 1, {}, {}},
        {"across a collapsed row", "3222 .... 2722", {1, 10}, 1, {}, {}},
        {"end of a row to start of the next", "2223 7222", {4, 5}, 4, {}, {}},
        {"along a row", "3.b7 2222", {1, 4}, 4, {2, 3}, {3}},
        {"reading order over rows", "223b .c.. d722", {3, 10}, 4, {4, 5, 6, 7, 8, 9}, {4, 6, 9}},
        {"column", "2322 2a22 2.22 2722", {2, 14}, 4, {6, 10}, {6}},
        {"down to the right", "3222 2a22 2272", {1, 11}, 4, {6}, {6}},
        {"down to the left", "2223 22.2 2a22 7", {4, 13}, 4, {7, 10}, {10}},
        {"a column collects only its own goals", "3bbb cbbb 7222", {1, 9}, 4, {5}, {5}},
        {"and so does a diagonal", "3bbb bcbb bb72", {1, 11}, 4, {6}, {6}},
    };
    for (const Case& test : cases) {
        // The order of the taps shows in removed only; path and collected run upwards either way.
        for (const Pair taps : {test.pair, Pair{test.pair.second, test.pair.first}}) {
            SCOPED_TRACE(test.name);
            Board board = boardOf(test.board);
            const int liveBefore = board.liveCount();
            const auto move = checkPair(board, taps.first, taps.second);
            ASSERT_TRUE(move);
            EXPECT_EQ(move->points, test.points);
            EXPECT_THAT(move->removed, ElementsAre(taps.first, taps.second));
            EXPECT_EQ(move->path, test.path);
            EXPECT_EQ(move->collected, test.collected);
            EXPECT_EQ(board.liveCount(), liveBefore - 2 - static_cast<int>(test.collected.size()));
        }
    }
}

TEST(PairRule, RefusesWithoutChangingAnything) {
    // Several pairs fit by value, so that another rule has to refuse them: the lock hides a 7, the
    // cleared cell was a 1, and 5 with itself makes 10. In the last case 4 and 9 differ by 5, like
    // one step down to the right with four columns, but tile 4 ends its row.
    const std::tuple<const char*, const char*, Pair> cases[] = {
        {"digits that do not match", "3422 2222", {1, 2}},
        {"one tile twice", "5522 2222", {1, 1}},
        {"a locked tile", "3?22 2222|7", {1, 2}},
        {"a cleared tile", "1.22 2222", {1, 2}},
        {"goals", "aa22 2222", {1, 2}},
        {"no such tile", "3722 2222", {1, 9}},
        {"a digit in the row", "3272 2222", {1, 3}},
        {"a lock in the row", "3?72 2222|3", {1, 3}},
        {"a lock in the column", "3... ?... 7222|3", {1, 9}},
        {"a digit on the diagonal", "3... .2.. ..72", {1, 11}},
        {"a knight's move", "3222 2272", {1, 7}},
        {"a diagonal does not wrap round", "2223 2222 7222", {4, 9}},
    };
    for (const auto& [name, picture, pair] : cases) {
        Board board = boardOf(picture);
        const std::string before = board.levelCode();
        EXPECT_FALSE(checkPair(board, pair.first, pair.second)) << name;
        EXPECT_EQ(board.levelCode(), before) << name;
    }
}

TEST(PairRule, UnlocksBesideAboveAndBelowInTapOrder) {
    // Tile 12 is tapped first and frees tile 4, its upper neighbour across the collapsed row; tile
    // 11 then frees 10 and 15. Starting from tile 11 would give 10, 15, 4.
    Board board = boardOf("??2? .... 2?37 ???2|1234567");
    // Tile 13 follows tile 12 in reading order and tile 14 touches tile 11 at a corner: both stay locked.
    EXPECT_THAT(checkPair(board, 12, 11).value().unlocked, ElementsAre(4, 10, 15));
    EXPECT_EQ(board.levelCode(), "??232400??72|1256|37");
}

TEST(Moves, StreakCountsCollectingMovesInARow) {
    Board board = boardOf("1a1 2b2 33a 4a4 5a5 678");
    EXPECT_EQ(checkPair(board, 1, 3).value().streak, 1);
    // A refused pair leaves the streak as it is, while an accepted move that collects nothing, a
    // bomb included, sets it back to 0.
    EXPECT_FALSE(checkPair(board, 16, 17));
    EXPECT_EQ(checkPair(board, 4, 6).value().streak, 2);
    EXPECT_EQ(checkPair(board, 7, 8).value().streak, 0);
    EXPECT_EQ(checkPair(board, 10, 12).value().streak, 1);
    EXPECT_EQ(bombTile(board, 16).value().streak, 0);
    EXPECT_EQ(checkPair(board, 13, 15).value().streak, 1);
}

TEST(Moves, EmptiedRowsCollapseIncludingThoseOfCollectedGoals) {
    Board board = boardOf("22.2 .3.. 2.22 .a.. .7.. 22");
    EXPECT_THAT(checkPair(board, 18, 6).value().rowsToDestroy, ElementsAre(2, 4, 5));
    EXPECT_THAT(board.rows(), ElementsAre(Row{1, 1, 4}, Row{3, 9, 4}, Row{6, 21, 2}));
    // Row numbers survive a collapse, and placeOf gives the place among the remaining rows: 1, 3
    // and 6 stand at 0, 1 and 2. A collapsed tile still has its row and column: for 14 they are 13
    // / 4 + 1 = 4 and 13 % 4 = 1.
    EXPECT_EQ(board.placeOf(6), 2);
    EXPECT_FALSE(board.placeOf(4));
    EXPECT_EQ(std::pair(board.rowOf(14), board.columnOf(14)), std::pair(4, 1));
}

TEST(Moves, BombTakesOneDigitAndUnlocksNothing) {
    Board board = boardOf("?a2 5..|4");
    for (const TileIndex refused : {1, 2, 5, 7})
        EXPECT_FALSE(bombTile(board, refused));
    const Move move = bombTile(board, 4).value();
    EXPECT_EQ(move.points, 1);
    EXPECT_THAT(move.rowsToDestroy, ElementsAre(2));
    // Tile 1 stays locked although the bombed tile lay right below it, where a pair would have
    // freed it.
    EXPECT_EQ(board.levelCode(), "?a2|4");
}

TEST(Moves, SwapExchangesOnlyDifferentLiveDigits) {
    Board board = boardOf("34?a .48|5");
    // Tiles 2 and 6 are both 4; the other pairs are one tile twice, a lock, a goal and a cleared
    // cell.
    for (const Pair refused : {Pair{2, 6}, Pair{1, 1}, Pair{1, 3}, Pair{4, 1}, Pair{1, 5}})
        EXPECT_FALSE(swapDigits(board, refused.first, refused.second)) << refused;
    EXPECT_TRUE(swapDigits(board, 1, 7));
    EXPECT_EQ(board.levelCode(), "84?a043|5|1");
}

TEST(Moves, AddNumbersCopiesLiveDigitsAfterTheLastTile) {
    Board board = boardOf("1a.2 ?3|9");
    // Copies 7 and 8 fill the two free cells of row 2 before 9 opens row 3. The goal, the lock and
    // the cleared cell are not copied.
    EXPECT_THAT(addNumbers(board), ElementsAre(7, 8, 9));
    EXPECT_EQ(board.levelCode(), "1a02?3123|9|1");
    EXPECT_THAT(board.rows(), ElementsAre(Row{1, 1, 4}, Row{2, 5, 4}, Row{3, 9, 1}));

    Board withoutDigits = boardOf("a?|1");
    EXPECT_THAT(addNumbers(withoutDigits), IsEmpty());
}

TEST(Moves, AfterAPartlyFilledRowCollapsesPositionsRunAheadOfIndices) {
    Board board = boardOf("1234 55");
    ASSERT_TRUE(checkPair(board, 5, 6));
    // The collapsed row held two tiles but takes up four positions, so tile 7 sits at position 9.
    // Tile 8 at position 10 is thus in the column of tile 2 and touches it, which the index
    // distance of 6 would not show.
    EXPECT_EQ(board.positionsUsed(), 8);
    EXPECT_THAT(addNumbers(board), ElementsAre(7, 8, 9, 10));
    EXPECT_THAT(board.rows(), ElementsAre(Row{1, 1, 4}, Row{3, 7, 4}));
    EXPECT_EQ(board.positionOf(7), 9);
    EXPECT_EQ(checkPair(board, 2, 8).value().points, 1);
}

// In the first board 6-7 ends before 8-9 and so comes first, ahead of the column pair 1-5. In the
// third, 6-10 in the second column precedes 3-7 in the third and the diagonal 1-6.
TEST(Search, TakesItsLinesInOrder) {
    // Each board also holds a pair that a later line would find.
    const std::tuple<const char*, const char*, Pair> cases[] = {
        {"reading order, earliest end first", "1234 1552 2", {6, 7}},
        {"reading order past rows, goals and cleared cells", "3.5. 7a.. .35", {5, 10}},
        {"columns from the left, before diagonals", "1234 5134 2125", {6, 10}},
        {"down-right diagonals from the top right", "a12a aa12", {3, 8}},
        {"then down the left edge", "aaaa 1aaa 21aa a2aa", {5, 10}},
        {"all of them before any down-left one", "1234 2515 3243", {5, 10}},
        {"down-left diagonals from the top left", "a21a 21aa", {2, 5}},
        {"then down the right edge", "aaaa aaa1 3a12 4a2a", {8, 11}},
    };
    for (const auto& [name, picture, pair] : cases)
        EXPECT_EQ(checkForSolution(boardOf(picture)), pair) << name;

    EXPECT_FALSE(checkForSolution(boardOf("3?7 ?21 345|33")));
}

/// Every pair that the pair rule accepts, and whether it collects.
std::map<std::pair<TileIndex, TileIndex>, bool> tryAllPairs(const Board& board) {
    std::map<std::pair<TileIndex, TileIndex>, bool> accepted;
    const Indices indices = board.tileIndices();
    Board scratch = board;
    for (std::size_t second = 0; second < indices.size(); ++second) {
        for (std::size_t first = 0; first < second; ++first) {
            if (const auto move = checkPair(scratch, indices[first], indices[second])) {
                accepted[{indices[first], indices[second]}] = !move->collected.empty();
                // Only an accepted pair changes the board, so only then is the copy renewed.
                scratch = board;
            }
        }
    }
    return accepted;
}

TEST(Search, AgreesWithThePairRuleOnRandomPlayedOutBoards) {
    Random random{1};
    int stuckBoards = 0;
    for (int game = 0; game < 400; ++game) {
        Board board = randomBoard(random, random.pick(std::array{2, 3, 5, 9, 9, 9}));
        for (; board.digitCount() > 0; playAtRandom(board, random)) {
            const auto accepted = tryAllPairs(board);
            const std::optional<Pair> found = checkForSolution(board);
            ASSERT_EQ(found.has_value(), !accepted.empty()) << board.levelCode();
            ASSERT_TRUE(!found || accepted.contains({found->first, found->second})) << board.levelCode();
            stuckBoards += found ? 0 : 1;

            auto unlisted = accepted;
            // Taking entries out makes a wrong pair, or one listed twice, fail here; what is left
            // afterwards was overlooked by openPairs.
            for (const OpenPair& pair : openPairs(board)) {
                const auto entry = unlisted.extract({pair.tiles.first, pair.tiles.second});
                ASSERT_TRUE(entry && entry.mapped() == pair.collectsGoal) << board.levelCode();
            }
            ASSERT_THAT(unlisted, IsEmpty()) << board.levelCode();
        }
    }
    // Makes sure that random play reaches enough boards without a pair to test the empty answers.
    EXPECT_GT(stuckBoards, 500);
}

TEST(Outcome, DailyIsWonByItsLastGemAndTheOtherModesByTheirLastTile) {
    // Daily needs a gem collected by this very move, so "1.1" does not win although the board is
    // empty. Digits may be left over in daily, as in "1a123", but not in the other modes.
    const std::tuple<const char*, Mode, bool> cases[] = {
        {"1a1", Mode::daily, true},     {"1a123", Mode::daily, true}, {"1a1a", Mode::daily, false},
        {"1.1", Mode::daily, false},    {"1b1", Mode::dynamic, true}, {"1b12", Mode::dynamic, false},
        {"1.1b", Mode::dynamic, false}, {"1.1", Mode::classic, true}, {"1.123", Mode::classic, false},
    };
    for (const auto& [picture, mode, wins] : cases) {
        Board board = boardOf(picture);
        const Move move = checkPair(board, 1, 3).value();
        EXPECT_EQ(winsLevel(board, mode, move), wins) << picture;
    }
}

TEST(Outcome, GameOverDependsOnModeAddsAndDigitsLeft) {
    // The number is the adds left. They help only while a live digit is there to copy: ".a" is
    // over even with 5. Dynamic disregards them, so "1b2" with 0 is merely out of moves.
    const std::tuple<const char*, Mode, int, Standing> cases[] = {
        {"11", Mode::classic, 0, Standing::hasPair},     {"12", Mode::classic, 1, Standing::outOfMoves},
        {"12", Mode::classic, 0, Standing::gameOver},    {"1a2", Mode::daily, 1, Standing::outOfMoves},
        {"1a2", Mode::daily, 0, Standing::gameOver},     {".a", Mode::daily, 5, Standing::gameOver},
        {"1b2", Mode::dynamic, 0, Standing::outOfMoves}, {"b?|1", Mode::dynamic, 5, Standing::gameOver},
    };
    for (const auto& [picture, mode, adds, expected] : cases)
        EXPECT_EQ(standing(boardOf(picture), mode, adds), expected) << picture << " with " << adds;
}

TEST(Mode, LevelNumbersWrapInClassicAndDailyOnly) {
    // Numbers start at 1, so the wrap must not yield 0: in classic (718 - 1) % 359 + 1 = 359, and
    // 719 gives 1.
    const std::tuple<Mode, int, int> cases[] = {
        {Mode::classic, 359, 359}, {Mode::classic, 360, 1},   {Mode::classic, 718, 359},
        {Mode::classic, 719, 1},   {Mode::daily, 190, 190},   {Mode::daily, 191, 1},
        {Mode::dynamic, 256, 256}, {Mode::dynamic, 257, 257},
    };
    for (const auto& [mode, number, id] : cases)
        EXPECT_EQ(levelId(mode, number), id);
}

} // namespace
} // namespace quarvel::rules
