/*
 * Drives two small games, sliding number tiles and guessing a four-digit code, through whole
 * rounds, and checks what is kept of them between sessions. For the tiles, a turn's report is
 * replayed on a separate copy of the grid, which must stay equal to the game's own. For the code,
 * digits fill a row, a submitted row is judged for good, and the sixth try ends the game. Stored
 * text is read leniently: damage costs the game or the counts it touches and is not reported as an
 * error.
 */
#include "rules/code_game.h"
#include "rules/code_stats.h"
#include "rules/game_2048.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace quarvel::rules {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

Game2048 gameOf(const GridValues& values) {
    // The best score is only 4 above the score, so the pushes tested with this game overtake it
    // and the two then rise together.
    return Game2048{{.score = 100, .bestScore = 104, .playMoves = 7, .partida = values}};
}

TEST(Game2048, LinesMergeOnceFromTheEdgePushedTo) {
    const GridValues start{2, 2, 2, 2, /**/ 2, 0, 2, 2, /**/ 4, 4, 8, 0, /**/ 2, 4, 8, 16};
    // A merged tile does not merge again in the same push: 2 2 2 2 becomes 4 4, not 8, and 4 4 8
    // becomes 8 8, not 16. With three alike, the pair nearest the edge pushed to merges, so 2 0 2
    // 2 gives 4 2 to the left and 2 4 to the right. Points are the sum of the merged values: 4 + 4
    // + 4 + 8 = 20 for left.
    const std::tuple<Direction, GridValues, int> cases[] = {
        {Direction::left, {4, 4, 0, 0, /**/ 4, 2, 0, 0, /**/ 8, 8, 0, 0, /**/ 2, 4, 8, 16}, 20},
        {Direction::right, {0, 0, 4, 4, /**/ 0, 0, 2, 4, /**/ 0, 0, 8, 8, /**/ 2, 4, 8, 16}, 20},
        {Direction::up, {4, 2, 4, 4, /**/ 4, 8, 16, 16, /**/ 2, 0, 0, 0, /**/ 0, 0, 0, 0}, 36},
        {Direction::down, {0, 0, 0, 0, /**/ 4, 0, 0, 0, /**/ 4, 2, 4, 4, /**/ 2, 8, 16, 16}, 36},
    };
    for (const auto& [direction, values, points] : cases) {
        Game2048 game = gameOf(start);
        game.moveTiles(direction);
        EXPECT_EQ(game.values(), values);
        EXPECT_EQ(std::tuple(game.score(), game.bestScore(), game.playMoves()),
                  std::tuple(100 + points, 100 + points, 8));
    }
}

TEST(Game2048, APushThatMovesNothingCountsForNothing) {
    Random random{1};
    Game2048 game = gameOf({2, 4, 8, 16});
    const Turn turn = game.playTurn(Direction::left, random);
    EXPECT_TRUE(turn.slides.empty() && !turn.added);
    EXPECT_EQ(game.playMoves(), 7);
}

TEST(Game2048, TurnsTellAViewAllItNeedsToFollowAWholeGame) {
    // Row and column steps, looked up by the numeric value of Direction, so they must stand in the
    // order of its enumerators.
    constexpr std::array<std::pair<int, int>, 4> steps{{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};
    Random random{3};
    std::map<int, int> spawned;
    Game2048 game;
    for (int round = 0; round < 5; ++round) {
        game.newGame(random);
        ASSERT_EQ(std::tuple(game.tiles().size(), game.score(), game.playMoves()), std::tuple(2U, 0, 0));
        std::map<int, GridTile> view;
        for (const GridTile& tile : game.tiles())
            view[tile.index] = tile;

        while (!game.isLost()) {
            const int direction = random.below(4);
            const Turn turn = game.playTurn(static_cast<Direction>(direction), random);
            for (const Slide& slide : turn.slides) {
                GridTile& tile = view.at(slide.index);
                tile.row += slide.distance * steps[static_cast<std::size_t>(direction)].first;
                tile.column += slide.distance * steps[static_cast<std::size_t>(direction)].second;
                // A receiver is the tile merged into. It is reported with its doubled value at the
                // spot where the sliding tile ends, and only its value is copied here, because its
                // own slide moves it.
                if (slide.receiver) {
                    ASSERT_EQ(*slide.receiver,
                              (GridTile{slide.receiver->index, 2 * tile.value, tile.row, tile.column}));
                    view.at(slide.receiver->index).value = slide.receiver->value;
                    view.erase(slide.index);
                }
            }
            ASSERT_EQ(turn.added.has_value(), !turn.slides.empty());
            if (turn.added) {
                // Indices stay within 1 to 16 and are used again after a merge; emplace fails if
                // the new tile takes one still on the grid.
                ASSERT_TRUE(turn.added->index <= gridCells &&
                            view.emplace(turn.added->index, *turn.added).second);
                ++spawned[turn.added->value];
            }
            ASSERT_EQ(view.size(), game.tiles().size());
            for (const GridTile& tile : game.tiles())
                ASSERT_EQ(view.at(tile.index), tile);
        }
        // On a full grid a merge possible to the right is also possible to the left, and likewise
        // down and up, so two directions prove that the game is stuck.
        for (const Direction direction : {Direction::left, Direction::up})
            EXPECT_THAT(game.playTurn(direction, random).slides, IsEmpty());
        EXPECT_EQ(game.store(9s), GameData{.bestScore = game.bestScore()});
    }
    EXPECT_EQ(spawned.size(), 2U);
    EXPECT_NEAR(1.0 * spawned[4] / (spawned[2] + spawned[4]), 0.5, 0.1);
}

TEST(Game2048, TheWinningPushEndsTheGameAndOnlyTheBestScoreIsStored) {
    Random random{1};
    Game2048 game = gameOf({1024, 1024, 0, 0, 0, 0, 2, 2});
    // The push earns 2048 + 4 points, which lifts the best score to 100 + 2052 = 2152. No tile is
    // added after a win, and later pushes do nothing.
    const Turn turn = game.playTurn(Direction::left, random);
    EXPECT_TRUE(game.isWon() && !turn.added);
    EXPECT_EQ(game.values(), (GridValues{2048, 0, 0, 0, 4}));
    EXPECT_THAT(game.playTurn(Direction::right, random).slides, IsEmpty());
    EXPECT_EQ(game.store(9s), GameData{.bestScore = 2152});
}

TEST(GameData, ARunningGameIsStoredOnceItHasPoints) {
    const std::string stored =
        R"({"bestScore":104,"partida":"[2,0,0,0,4,8,0,0,0,0,0,0,0,0,0,2]","playMoves":7,"playTime":65,"score":100})";
    const GameData record = readGameData(stored);
    EXPECT_EQ(writeGameData(Game2048{record}.store(record.playTime)), stored);

    // Without points the game is not worth storing: its moves, grid and the 9 seconds are dropped,
    // and only the best score stays.
    Game2048 pointless{{.bestScore = 8, .playMoves = 3, .partida = GridValues{2, 4}}};
    EXPECT_EQ(writeGameData(pointless.store(9s)),
              R"({"bestScore":8,"partida":"","playMoves":0,"playTime":0,"score":0})");
    EXPECT_EQ(pointless.playMoves(), 0);
}

TEST(GameData, AMalformedOrFinishedGameCostsOnlyThatGame) {
    const auto read = [](const std::string& partida) {
        return readGameData(R"({"score":"12","bestScore":"40","playMoves":3,"partida":)" + partida + "}");
    };
    // The last two 8s can still merge, so this full grid is accepted. The last grid below differs
    // only there, with 4 and 2, and is refused as stuck.
    EXPECT_EQ(read(R"("[2,4,2,4,4,2,4,2,2,4,2,4,4,2,8,8]")").score, 12) << "full, but not stuck";
    for (const char* partida :
         {R"("")", R"("[2,")", "7", R"("[2,2]")", R"("[3,0,0,0,0,0,0,0,0,0,0,0,0,0,0,2]")",
          R"("[2048,0,0,0,0,0,0,0,0,0,0,0,0,0,0,2]")", R"("[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]")",
          R"("[2,4,2,4,4,2,4,2,2,4,2,4,4,2,4,2]")"})
        EXPECT_EQ(read(partida), GameData{.bestScore = 40}) << partida;
    EXPECT_EQ(readGameData("not JSON"), GameData{});
}

JudgedTry enter(CodeGame& game, std::string_view digits) {
    for (const char digit : digits)
        EXPECT_TRUE(game.placeDigit(digit - '0'));
    return game.submitTry().value();
}

TEST(CodeGame, CodesHaveFourDistinctDigitsAndMayBeginWithZero) {
    Random random{4};
    std::set<char> firstDigits;
    for (int draw = 0; draw < 200; ++draw) {
        // The code is text, since a number would lose a leading 0.
        const std::string code = drawSecretCode(random);
        EXPECT_EQ(std::set(code.begin(), code.end()).size(), 4U) << code;
        firstDigits.insert(code.front());
    }
    EXPECT_EQ(firstDigits.size(), 10U);
}

TEST(CodeGame, JudgesEveryDigitAndRefusesWhatDoesNotFitTheTry) {
    CodeGame game{"0427"};
    EXPECT_FALSE(game.isBoardActive() || game.removeLastDigit());
    // Against 0427, the 0 is in place, 7 and 4 occur elsewhere in the code, and 9 does not occur.
    EXPECT_THAT(enter(game, "0794").judgements, ElementsAre(Judgement::rightSpot, Judgement::wrongSpot,
                                                            Judgement::notInCode, Judgement::wrongSpot));
    EXPECT_FALSE(game.removeLastDigit()) << "the row is judged";

    EXPECT_TRUE(game.placeDigit(9) && game.placeDigit(1) && game.placeDigit(2));
    // A digit may occur once in a try, and a row of three cannot be submitted.
    EXPECT_FALSE(game.placeDigit(9) || game.submitTry());
    EXPECT_TRUE(game.placeDigit(3));
    EXPECT_FALSE(game.placeDigit(4));
    EXPECT_TRUE(game.removeLastDigit());
    EXPECT_EQ(std::tuple(game.userCode(), game.cells().size(), game.canSubmit()),
              std::tuple("912", 7U, false));
}

TEST(CodeGame, TheSixthTryWinsOrLoses) {
    for (const auto& [lastTry, outcome] : {std::pair{"0427", TryOutcome::won}, {"0428", TryOutcome::lost}}) {
        CodeGame game{"0427"};
        // 7042 has the right digits, each in the wrong spot, so it uses up a try without winning.
        for (int attempt = 1; attempt < 6; ++attempt)
            ASSERT_EQ(enter(game, "7042").outcome, TryOutcome::nextRow);
        EXPECT_EQ(enter(game, lastTry).outcome, outcome);
        EXPECT_FALSE(game.placeDigit(1) || game.removeLastDigit() || game.submitTry());
    }
}

TEST(CodeStats, ALossStillShowsTheStreakItEnded) {
    // The text holds games, wins and best streak; shown are games, percentage, current streak and
    // best streak. The percentage is cut off, not rounded: 2 of 3 gives 66. The loss still shows
    // streak 2, and the next win starts again at 1.
    const std::tuple<bool, const char*, ShownCodeStats> games[] = {
        {true, "1,1,1", {1, 100, 1, 1}},
        {true, "2,2,2", {2, 100, 2, 2}},
        {false, "3,2,2", {3, 66, 2, 2}},
        {true, "4,3,2", {4, 75, 1, 2}},
    };
    CodeStats stats;
    for (const auto& [isWon, stored, shown] : games) {
        EXPECT_EQ(stats.addGame(isWon), shown);
        EXPECT_EQ(stats.text(), stored);
    }
    // The current streak is not in the text, so after reading it counts from 0 and this win makes
    // it 1, not 2.
    EXPECT_EQ(CodeStats::parse("4,3,2").addGame(true), (ShownCodeStats{5, 80, 1, 2}));
}

TEST(CodeStats, AnythingButThreeWholeNumbersReadsAsZeros) {
    // One bad field discards the other two as well, be it empty, negative, fractional or too large
    // for an int.
    for (const char* text : {"", "1,2", "3,2,1,0", "3,2,", "3,x,1", "3,-2,1", "3.5,2,1", "99999999999,1,1"})
        EXPECT_EQ(CodeStats::parse(text).text(), "0,0,0") << text;
}

} // namespace
} // namespace quarvel::rules
