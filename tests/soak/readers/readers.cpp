/*
 * Pairs each kind of stored text with a check and with samples of it, in a table that allReaders()
 * hands out. A check takes any text: what the parser refuses is no fault, and what it accepts is
 * put to use as the game might. Boards and records are also written out and read back, and must
 * come out the same. Level codes, saved boards and level files share one path, since each board
 * they yield ends in checkPlaysAndSaves().
 */
#include "soak/readers/readers.h"

#include "app/storage/app_preferences.h"
#include "engine/bitmap_typesetter.h"
#include "engine/text_layout.h"
#include "platform/build_info.h"
#include "rules/code_stats.h"
#include "rules/daily_record.h"
#include "rules/game_2048.h"
#include "rules/high_scores.h"
#include "rules/level_file.h"
#include "rules/moves.h"
#include "rules/saved_board.h"
#include "rules/search.h"

#include <cmath>

namespace quarvel::soak {
namespace {

using namespace rules;
using Samples = std::vector<std::string>;

// A fixed day keeps the results independent of when the checks run.
constexpr Date today{2026, 3, 5};
constexpr auto changedByWriting = "it reads back as something else than was written";

// Boards.

Samples levelCodes() {
    // Each code must be one that Board::fromLevelCode() accepts, since savedBoards() dereferences
    // the result without asking.
    return {"1928374655", "11122233344455566677788899912", "1a9b5?5l7?3|46", "10c00?9012345678955|7|3a91"};
}

/// Plays as a hint would, and adds numbers once.
Fault playOn(Board& board, int steps) {
    bool hasAdded = false;
    for (int step = 0; step < steps; ++step) {
        if (const auto pair = checkForSolution(board)) {
            // The search and the rules check each other here: a pair that the search offers must
            // be accepted as a move.
            if (!checkPair(board, pair->first, pair->second))
                return "the hinted pair is refused";
        } else if (!openPairs(board).empty()) {
            // openPairs() is the second opinion: the search found nothing although at least one
            // pair is open.
            return "the search misses a pair";
        } else if (!std::exchange(hasAdded, true)) {
            // Happens once per call at most. If no pair turns up after that, the remaining steps
            // do nothing.
            addNumbers(board);
        }
    }
    return std::nullopt;
}

Fault checkSavesAgain(const SavedBoard& saved) {
    // Playing on may have crossed out the last tile; such a board is passed over.
    if (saved.board.liveCount() == 0)
        return std::nullopt;
    const auto again = readSavedBoard(writeSavedBoard(saved));
    if (!again || !*again)
        return "what was written is refused: " + again.error();
    // Compares the board by its level code and the other members one by one, so a new member of
    // SavedBoard is not covered until it is added here.
    if ((*again)->board.levelCode() != saved.board.levelCode() || (*again)->adds != saved.adds ||
        (*again)->hints != saved.hints || (*again)->dateToPlay != saved.dateToPlay)
        return changedByWriting;
    return std::nullopt;
}

// Takes a copy because playOn() changes the board. Saving is tried twice, on the board as it was
// read and again after up to eight steps of play.
Fault checkPlaysAndSaves(SavedBoard saved) {
    if (Fault fault = checkSavesAgain(saved))
        return fault;
    if (Fault fault = playOn(saved.board, 8))
        return fault;
    return checkSavesAgain(saved);
}

Fault checkLevelCode(std::string_view input) {
    const auto board = Board::fromLevelCode(input);
    return board ? checkPlaysAndSaves({.board = *board}) : std::nullopt;
}

Fault checkSavedBoard(std::string_view input) {
    // The result is dropped: reading the date merely has to get through on any text, even one that
    // is refused as a board.
    readSavedDate(input);
    const auto saved = readSavedBoard(input);
    // Reading can succeed and still yield no board, and then there is nothing to check.
    return saved && *saved ? checkPlaysAndSaves(**saved) : std::nullopt;
}

template <RecordForm... forms>
Samples savedBoards() {
    Samples samples;
    for (const std::string& levelCode : levelCodes()) {
        Board board = *Board::fromLevelCode(levelCode);
        // A few steps first, so that the samples show games under way and not only fresh boards.
        playOn(board, 4);
        // One sample for each code and form: four codes in two forms give the table-board reader
        // eight.
        for (const RecordForm form : {forms...})
            samples.push_back(
                writeSavedBoard(makeSavedBoard(board, Mode::daily, {.adds = 3, .dateToPlay = today}, form)));
    }
    return samples;
}

Fault checkLevelFile(std::string_view input) {
    // A refused file turns into an empty list, and so into no fault.
    for (const std::string& levelCode : readLevelFile(input).valueOr({})) {
        if (Fault fault = checkLevelCode(levelCode))
            return fault;
    }
    return std::nullopt;
}

Samples levelFiles() {
    return {*writeLevelFile(Samples{"1928374655", "1a9b5?5l7?3|46"})};
}

// Records.

Fault checkPreferences(std::string_view input) {
    const AppPreferences defaults = defaultPreferences({}, "en");
    const auto record = readPreferences(input, defaults);
    if (!record)
        return std::nullopt;
    // The code string is a format within the record and comes from the same untamed text, so it is
    // parsed and counted up too. The result is dropped.
    CodeStats::parse(record->variables.secretCodeStr).addGame(true);
    // Both reads need the same defaults, or fields missing from the text could differ. A refusal
    // of the written text also counts as a difference.
    if (readPreferences(writePreferences(*record, PreferenceKeys::device), defaults) != record)
        return changedByWriting;
    return std::nullopt;
}

// The first sample is a complete record from the writer. The second has just a few keys, which
// leaves the rest to the defaults, and one number that is 7 short of the largest 32-bit int.
Samples preferences() {
    return {writePreferences(defaultPreferences({}, "de"), PreferenceKeys::device),
            R"({"secretCodeStr":"2147483640,12,3","tilesLocked":"t0012210","lastLevel2":257})"};
}

Fault checkHighScores(std::string_view input) {
    auto scores = readHighScores(input);
    if (!scores)
        return std::nullopt;
    // Adds a score before writing, so the comparison covers a changed table and not just the one
    // that was read.
    scores->update(120, today);
    return readHighScores(writeHighScores(*scores)) == scores ? Fault() : changedByWriting;
}

Samples highScores() {
    HighScores scores = HighScores::fresh(today);
    scores.update(340, today);
    return {writeHighScores(scores)};
}

Fault checkDailyRecord(std::string_view input) {
    // There is no refusal here: any text yields a record, and that record must then bear all the
    // calls below.
    DailyRecord record = DailyRecord::fromJson(input);
    record.hasWinsBefore(today.year, today.month);
    // The gem passes through the month change into the win, and whatever the record held, the
    // index must end within 1 to gemCount.
    const int gem = record.addWin(today, record.gemAfterMonthChange(today, 1, false)).gemIndex;
    if (gem < 1 || gem > gemCount)
        return "it leads to a gem that does not exist";
    // Asked of the raw text only to see that the call gets through; the answer matters just for
    // what toJson() wrote.
    DailyRecord::isWellFormed(input);
    if (!DailyRecord::isWellFormed(record.toJson()))
        return "what was written counts as damaged";
    return DailyRecord::fromJson(record.toJson()) == record ? Fault() : changedByWriting;
}

Samples dailyRecords() {
    DailyRecord record;
    int gem = 1;
    // Oldest first, each win taking up the gem of the one before. The list has two lone days, one
    // of them more than a year back, and two runs of consecutive days: 12 to 10 and 2 to 1 days
    // ago.
    for (const int daysAgo : {400, 70, 12, 11, 10, 2, 1})
        gem = record.addWin(today.plusDays(-daysAgo), gem).gemIndex;
    return {record.toJson()};
}

Fault checkGameData(std::string_view input) {
    const GameData record = readGameData(input);
    Game2048 game(record);
    // The fixed seed makes the same input play out the same way each time.
    Random random(1);
    if (!game.hasTiles())
        game.newGame(random);
    // One turn in each direction, so that moves and merges are tried along both axes before the
    // game is stored.
    for (const Direction direction : {Direction::left, Direction::up, Direction::right, Direction::down})
        game.playTurn(direction, random);
    const GameData stored = game.store(record.playTime);
    return readGameData(writeGameData(stored)) == stored ? Fault() : changedByWriting;
}

Samples gameData() {
    // Equal neighbours such as 512 and 512 give the turns something to merge.
    const GridValues grid{2, 2, 4, 0, 512, 512, 8, 0, 0, 1024, 16, 16, 0, 0, 0, 2};
    return {writeGameData({}), writeGameData({.score = 900,
                                              .bestScore = 20000,
                                              .playTime = std::chrono::seconds(75),
                                              .playMoves = 40,
                                              .partida = grid})};
}

// The bitmap font.

Fault checkBitmapFont(std::string_view input) {
    auto font = BitmapTypesetter::parse(input, "bitmapFont/Sample.fnt");
    if (!font)
        return std::nullopt;
    // The text brings a line break, a width that forces wrapping, and the pair A V, which the
    // sample kerns. The sample font has neither é nor 0, so missing glyphs are met as well.
    const TextLayout layout = layOutText("AV VA\nAVAVAV é0", {.wrapWidth = 40}, *font);
    for (const TextLayout::PlacedGlyph& glyph : layout.glyphs) {
        const GlyphImage image = font->image(glyph.id, 20, 0);
        // A sum with an infinity or a NaN in it is not finite, so one test covers all three
        // numbers.
        if (!std::isfinite(glyph.pen.x + image.rect.width() + image.rect.height()))
            return "a glyph has no finite place";
        // The corners are fractions of the page, so 0 to 1 is the whole of it.
        if (image.uv.left < 0 || image.uv.top < 0 || image.uv.right > 1 || image.uv.bottom > 1)
            return "a glyph lies outside its page";
    }
    return std::nullopt;
}

// The ids 32, 65 and 86 are the space, A and V, which the text in checkBitmapFont() is built from.
Samples bitmapFonts() {
    return {R"(info face="Sample" size=96 spacing=12,12
common lineHeight=131 base=97 scaleW=256 scaleH=128 pages=1
page id=0 file="Sample.png"
char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=97 xadvance=27 page=0
char id=65 x=12 y=12 width=70 height=70 xoffset=1 yoffset=28 xadvance=72 page=0
char id=86 x=94 y=12 width=68 height=70 xoffset=-1 yoffset=28 xadvance=69 page=0
kerning first=65 second=86 amount=-6
)"};
}

// The string and table boards share a check, because readSavedBoard() takes either form; they
// differ in their samples alone.
constexpr Reader readers[] = {
    {"level-string", checkLevelCode, levelCodes},
    {"string-board", checkSavedBoard, savedBoards<RecordForm::string>},
    {"table-board", checkSavedBoard, savedBoards<RecordForm::table, RecordForm::earlyTable>},
    {"preferences", checkPreferences, preferences},
    {"high-scores", checkHighScores, highScores},
    {"daily-record", checkDailyRecord, dailyRecords},
    {"2048-record", checkGameData, gameData},
    {"bitmap-font", checkBitmapFont, bitmapFonts},
    {"level-file", checkLevelFile, levelFiles},
};

} // namespace

// The span points into a static array, so it stays valid for the whole program.
std::span<const Reader> allReaders() {
    return readers;
}

} // namespace quarvel::soak
