/*
 * Writes boards with their counts to JSON and reads them back, in a string form and two table
 * forms. Records come from writeSavedBoard or from the handwritten tableRecord, which patched
 * alters one field at a time. The helper read expects a board and supplies a default one on
 * failure. Some tests also play on from restored boards, since lost state may only show some moves
 * later.
 */
#include "rules/boards.h"
#include "rules/saved_board.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace quarvel::rules {
namespace {

using Json = nlohmann::json;
using testing::HasSubstr;

/// Row 2, partly filled, has collapsed, and numbers were added afterwards.
const char* const tableRecord = R"({
    "indexTable":    [1, 2, 3,   4,   5,   6, 7,   8, 9, 12, 13, 14],
    "myNumberTable": [1, 2, 3,   4,   5,   6, 7,   8, 9, 19, 20, 21],
    "valuesTable2":  [1, "b", 9, "?", "c", 2, "?", 3, 4, 2,  3,  4],
    "tachadosTable": [0, 0, 0,   1,   1,   1, 1,   1, 1, 1,  1,  1],
    "valuesTable": [0, 0, 0, "?", "c", 2, "?", 3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 3, 4],
    "rowTable": [1, 3], "rowTableReal": [1, 3], "indexLocked": [4, 7], "valuesLocked": [6, 8],
    "countNumbers": 9, "countCreatedNumbers": 14, "countValuesTable": 21, "cuentaFilas": 3,
    "adds": 4, "hints": -2, "diamondGoal": 1, "realDiamondGoal": 2})";

// The outer result holds an error for a malformed record, and the inner optional is empty for a
// record without a board. Both end as a default SavedBoard, because a failed EXPECT does not stop
// the caller.
SavedBoard read(std::string_view json) {
    const auto saved = readSavedBoard(json);
    EXPECT_TRUE(saved && *saved) << saved.error();
    return saved.valueOr({}).value_or(SavedBoard{});
}

// A merge patch replaces lists whole, adds absent keys and removes a key whose value is null, so
// {"indexTable": null} tests a missing list. dump sorts the keys and writes no spaces, so results
// can be compared as text.
std::string patched(const char* record, const char* patch) {
    Json json = Json::parse(record);
    json.merge_patch(Json::parse(patch));
    return json.dump();
}

TEST(SavedBoard, StringFormHoldsTheFieldsOfItsMode) {
    const LevelProgress progress{.adds = 4, .hints = 2, .goalsAtStart = 3, .dateToPlay = Date{2026, 3, 5}};
    const auto record = [&](Mode mode) {
        return writeSavedBoard(makeSavedBoard(boardOf("10?a|9|2"), mode, progress));
    };
    const char* const classic = R"({"adds":4,"hints":2,"strLevel":"10?a|9|2"})";
    EXPECT_EQ(record(Mode::classic), classic);
    EXPECT_EQ(record(Mode::dynamic), patched(classic, R"({"diamondGoal":1,"realDiamondGoal":3})"));
    EXPECT_EQ(record(Mode::daily),
              patched(classic, R"({"diamondGoal":1,"realDiamondGoal":3,"dateToPlay":"5320265"})"));

    EXPECT_EQ(writeSavedBoard(read(record(Mode::daily))), record(Mode::daily));
    EXPECT_EQ(readSavedDate(record(Mode::daily)), "5320265");
    EXPECT_FALSE(readSavedDate(record(Mode::dynamic)));
}

TEST(SavedBoard, TableFormIsReadAndWrittenAsStored) {
    const SavedBoard saved = read(tableRecord);
    // Tiles 1 to 3 are cleared: they show as 000, and their values 1b9 follow the second bar. The
    // question marks are tiles 4 and 7, whose digits 6 and 8 stand between the bars.
    EXPECT_EQ(saved.board.levelCode(), "000?c2?34234|68|1b9");
    // Tiles 10 and 11 went with row 2, so row 3 begins at tile 12 although it lies at positions 19
    // to 21.
    EXPECT_THAT(saved.board.rows(), testing::ElementsAre(Row{1, 1, 9}, Row{3, 12, 3}));
    EXPECT_EQ(Json::parse(writeSavedBoard(saved)), Json::parse(tableRecord));

    // The lock lists are matched entry by entry, so 7 with 8 and 4 with 6 mean the same in either
    // order. A digit may also be stored as text.
    const auto reordered = patched(tableRecord, R"({"indexLocked": [7, 4], "valuesLocked": ["8", "6"]})");
    EXPECT_EQ(read(reordered).board.levelCode(), saved.board.levelCode());
}

TEST(SavedBoard, TableFormsListTheirRowsAndLocksAsTheirVersionsDid) {
    Board board = boardOf("12345678955");
    ASSERT_TRUE(checkPair(board, 10, 11));

    Json table = Json::parse(writeSavedBoard({.board = board, .form = RecordForm::table}));
    EXPECT_EQ(table["rowTableReal"], Json({1, 2}));
    EXPECT_EQ(table["countValuesTable"], 18);
    EXPECT_EQ(table["indexLocked"], Json::array());

    const std::string early = writeSavedBoard({.board = board, .form = RecordForm::earlyTable});
    for (const char* key : {"rowTableReal", "indexLocked", "valuesLocked"})
        table.erase(key);
    EXPECT_EQ(early, table.dump());
    // The two table forms differ only in the three erased lists, so their absence is what
    // identifies the early form.
    EXPECT_EQ(read(early).form, RecordForm::earlyTable);
    EXPECT_FALSE(read(early).adds);
}

TEST(SavedBoard, RecordsWithoutABoardAreNoError) {
    // An empty list or empty text counts as nothing saved, whereas the list [1] is an error in the
    // test of malformed records.
    for (const char* json : {"{}", "[]", "", R"({"adds": 3})"}) {
        const auto saved = readSavedBoard(json);
        EXPECT_TRUE(saved && !*saved) << json;
    }
}

TEST(SavedBoard, ImpossibleCountsAreBroughtIntoRange) {
    // 99 adds become 5 and 99.0 hints become 3, while the goal count of -1 becomes 2, the number
    // of goals on 1a1a.
    const SavedBoard saved =
        read(R"({"strLevel": "1a1a", "adds": 99, "hints": 99.0, "realDiamondGoal": -1})");
    EXPECT_EQ(std::tuple(saved.adds, saved.hints, saved.realDiamondGoal), std::tuple(5, 3, 2));
}

TEST(SavedBoard, MalformedRecordsSayWhatIsWrong) {
    EXPECT_THAT(readSavedBoard(R"({"strLevel": "11)").error(), HasSubstr("not JSON"));
    EXPECT_THAT(readSavedBoard("[1]").error(), HasSubstr("not a JSON object"));

    // Entries in the messages count from 1. The strLevel patches fail although the tables are
    // intact, so strLevel takes precedence over them. With rowTable [1, 2], the second row spans
    // positions 10 to 18, and entry 10 at position 19 falls outside it.
    const std::pair<const char*, const char*> patches[] = {
        {R"({"strLevel": 11})", "strLevel is not a text"},
        {R"({"strLevel": "1x"})", "strLevel: unknown character 'x'"},
        {R"({"rowTable": 1})", "rowTable is not a list"},
        {R"({"rowTable": [1]})", "rowTable has 1 entries instead of 2"},
        {R"({"rowTable": [1, 4]})", "entry 2 of rowTable"},
        {R"({"rowTable": [1, 1]})", "out of order"},
        {R"({"rowTable": [1, 2]})", "entry 10 of myNumberTable"},
        {R"({"indexTable": null})", "indexTable is not a list"},
        {R"({"indexTable": [1,2,3,4,5,6,7,8,9,9,10,11]})", "out of order"},
        {R"({"indexTable": [1,2,3,4,5,6,7,8,9,12,14,13]})", "entry 11 of indexTable"},
        {R"({"tachadosTable": [1]})", "tachadosTable has 1 entries instead of 12"},
        {R"({"tachadosTable": [1,1,1,0,1,1,1,1,1,1,1,1]})", "locked tile 4 is marked as cleared"},
        {R"({"valuesTable2": [1, 0]})", "entry 2 of valuesTable2"},
        {R"({"valuesTable": [0]})", "valuesTable has 1 entries instead of 21"},
        {R"({"valuesLocked": [6]})", "valuesLocked has 1 entries instead of 2"},
        {R"({"valuesLocked": [6, 10]})", "entry 2 of valuesLocked"},
        {R"({"indexLocked": [4, 8]})", "locked tile 7 is not in indexLocked"},
        {R"({"countCreatedNumbers": 13})", "entry 12 of indexTable"},
        {R"({"countCreatedNumbers": 15})", "partly filled row"},
        {R"({"countCreatedNumbers": 2000000000})", "countCreatedNumbers"},
        {R"({"cuentaFilas": 4})", "partly filled row"},
    };
    for (const auto& [patch, reason] : patches)
        EXPECT_THAT(readSavedBoard(patched(tableRecord, patch)).error(), HasSubstr(reason)) << patch;
}

TEST(SavedBoard, DamagedRecordsGiveAnErrorOrABoardThatCanBePlayed) {
    const std::string intact = Json::parse(tableRecord).dump();
    Random random{2};
    for (int round = 0; round < 1000; ++round) {
        std::string damaged = intact;
        for (int changes = 0; changes < 20; ++changes) {
            char& symbol = damaged[static_cast<std::size_t>(random.below(static_cast<int>(damaged.size())))];
            // Only digits change, and only on about one pick in four, which aims the damage at the
            // numbers more than at the JSON syntax.
            if (random.below(4) == 0 && symbol >= '0' && symbol <= '9')
                symbol = static_cast<char>(random.between('0', '9'));
        }
        SavedBoard saved = readSavedBoard(damaged).valueOr({}).value_or(SavedBoard{});
        for (int move = 0; move < 4 && saved.board.digitCount() > 2; ++move) {
            playAtRandom(saved.board, random);
            // Saving again after each move shows that an accepted record gave a consistent board,
            // not merely one that loads.
            ASSERT_EQ(read(writeSavedBoard(saved)).board.levelCode(), saved.board.levelCode()) << damaged;
        }
    }
}

TEST(SavedBoard, ABoardRestoredBeforeEveryMovePlaysOnIdentically) {
    for (const RecordForm form : {RecordForm::string, RecordForm::table, RecordForm::earlyTable}) {
        // Counts saves made while more positions are used than tiles were created, as in
        // tableRecord with 21 positions for 14 tiles. The check after the games makes sure that
        // each form met this state often.
        int savesAfterDrift = 0;
        for (std::uint64_t seed = 0; seed < 60; ++seed) {
            Random random{seed};
            Board original = randomBoard(random, standardColumns);
            Board restored = original;
            while (original.digitCount() > 0) {
                // restored is rebuilt from its own record and not from original, so a loss in one
                // save carries over into the next.
                restored = read(writeSavedBoard({.board = restored, .form = form})).board;
                savesAfterDrift += original.positionsUsed() > original.tilesCreated() ? 1 : 0;

                // Copied before original moves, because playAtRandom draws from the generator;
                // both boards must face the same chances.
                Random sameChance = random;
                const Move move = playAtRandom(original, random);
                const Move replayed = playAtRandom(restored, sameChance);
                ASSERT_EQ(restored.levelCode(), original.levelCode()) << "seed " << seed;
                ASSERT_EQ(replayed.points, move.points);
                ASSERT_EQ(restored.liveCount(), original.liveCount());
                // The string form stores a level code without rows or positions, so these are
                // compared for the table forms only.
                if (form != RecordForm::string) {
                    ASSERT_EQ(restored.rows(), original.rows());
                    ASSERT_EQ(restored.positionsUsed(), original.positionsUsed());
                }
            }
        }
        EXPECT_GT(savesAfterDrift, 100);
    }
}

TEST(SavedBoard, OnlyABoardWithAFutureIsWorthSaving) {
    // Several cases differ in one condition: 11b is saved at level 2 but not with the default
    // progress, and 1.1 in Daily is refused because it lacks the goal that 1.1a still has.
    const std::tuple<const char*, Mode, LevelProgress, bool> cases[] = {
        {"112", Mode::classic, {.adds = 5}, true},
        {"11b", Mode::dynamic, {.adds = 5}, false},
        {"11b", Mode::dynamic, {.levelNumber = 2, .adds = 5}, true},
        {"11a", Mode::daily, {.levelScore = 4, .adds = 5}, true},
        {"1.1a", Mode::daily, {.adds = 5}, true},
        {"1.1", Mode::daily, {.adds = 5}, false},
        {"1.2", Mode::classic, {.adds = 0}, false},
        {"1.2b", Mode::dynamic, {.adds = 0}, true},
        {".?b|1", Mode::dynamic, {.adds = 5}, false},
    };
    for (const auto& [picture, mode, progress, isSaved] : cases)
        EXPECT_EQ(isWorthSaving(boardOf(picture), mode, progress), isSaved) << picture;
    EXPECT_FALSE(isWorthSaving({}, Mode::classic, {.adds = 5}));
}

} // namespace
} // namespace quarvel::rules
