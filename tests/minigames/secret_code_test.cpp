/*
 * Plays the code guessing mini game from the hub and checks the typed digits, the judged cells,
 * the popup and the statistics. The tests learn the code from the console, which tells it only in
 * the simulator build, and use it to win or lose on purpose. What the player sees is read back
 * from the drawn objects: digits by their size, judgements by the frames of their cells, and
 * statistics by the texts that start with a digit.
 */
#include "app/sheets.h"
#include "rules/code_game.h"
#include "support/test_game.h"

#include <algorithm>

namespace quarvel::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

const Query backButton = frame(globalSheet, GlobalFrame::back);
const Query helpButton = frame(globalSheet, GlobalFrame::help);
const Query closeButton = frame(globalSheet, GlobalFrame::closeHeader);
const Query menuButton = frame(globalSheet, GlobalFrame::home);
const Query newCodeButton = frame(globalSheet, GlobalFrame::restart);
const Query deleteKey = image("keyNumber2.png");
const Query submitButton = image("submitBttn.png");
const Query popup = image("popup1.png");

/// Starts in the hub of the simulator, whose console tells the code.
class CodeGameTest : public testing::Test {
protected:
    // Until a game has been finished the how-to comes first and has to be closed. Reading the
    // sounds at the end clears them for the test's own checks.
    void enter() {
        game.press(image("mini2.png"));
        if (game.scene() == "howToSecret")
            game.press(closeButton);
        game.sounds();
    }

    // Each new game logs another line, so the last one holds the current code. Without such a line
    // the result is empty, and wrongCode() would then throw.
    std::string code() const {
        std::string latest;
        for (const std::string& line : game.console()) {
            if (line.starts_with("secretCode = "))
                latest = line.substr(line.size() - rules::codeLength);
        }
        return latest;
    }
    // Rotates the code by one, so 1234 becomes 2341. As the digits of a code are distinct, none
    // stays in its place, and the guess still has the four distinct digits that the keypad asks
    // for.
    std::string wrongCode() const { return code().substr(1) + code().front(); }

    // Relies on the keys being found in the order 0 to 9, so that a digit is also the index of its
    // key.
    void type(std::string_view digits) {
        const auto keys = game.findAll(frame(keyNumberSheet));
        for (const char digit : digits)
            game.tap(keys.at(static_cast<std::size_t>(digit - '0')).center());
    }
    void guess(std::string_view digits) {
        type(digits);
        game.tap(submitButton);
    }
    void win() {
        guess(code());
        game.wait(2s);
    }
    void lose() {
        for (int row = 0; row < rules::triesPerGame; ++row)
            guess(wrongCode());
        game.wait(2s);
    }

    /// The digits that are drawn at this size, from back to front.
    std::string digitsOfSize(float side) const {
        std::string digits;
        for (const StageObject& object : game.objects()) {
            const bool isDigit = object.image.starts_with("assets/img/code") && object.frame == 0;
            // Digits are told apart by width alone: those on the board are 80 wide, those of the
            // revealed code 60.
            if (isDigit && std::abs(object.bounds.width() - side) < 1)
                digits += object.image[object.image.size() - std::string_view("0.png").size()];
        }
        return digits;
    }
    std::string board() const { return digitsOfSize(80); }
    std::string revealed() const { return digitsOfSize(60); }

    std::vector<int> cellFrames() const {
        std::vector<int> frames;
        for (const StageObject& cell : game.findAll(frame(codeSheet)))
            frames.push_back(cell.frame);
        return frames;
    }
    /// The popup's four numbers.
    std::vector<std::string> figures() const {
        auto texts = game.texts();
        // Titles and labels do not start with a digit and drop out. An empty text does as well,
        // since its first character reads as the null character.
        std::erase_if(texts, [](const std::string& text) { return text[0] < '0' || text[0] > '9'; });
        return texts;
    }

    TestGame game{{.build = builds::simulator, .scene = "miniScene"}};
};

TEST_F(CodeGameTest, TheHubShowsTheHowToUntilAGameHasBeenFinished) {
    // The second round shows that neither reading the how-to nor abandoning a game with two digits
    // typed counts as finishing one.
    for (int visit = 0; visit < 2; ++visit) {
        game.press(image("mini2.png"));
        EXPECT_EQ(game.scene(), "howToSecret");
        EXPECT_THAT(cellFrames(),
                    ElementsAre(CodeFrame::rightSpot, CodeFrame::wrongSpot, CodeFrame::notInCode));
        game.press(closeButton);
        EXPECT_EQ(board(), "") << "the back button abandons a game";
        type("12");
        game.press(backButton);
    }
    enter();
    lose();
    game.press(menuButton);
    game.press(image("mini2.png"));
    EXPECT_EQ(game.scene(), "secretCode");
    EXPECT_EQ(board(), "");
}

TEST_F(CodeGameTest, TheKeypadTakesFourDistinctDigitsAndRefusesTheRest) {
    enter();
    game.tap(deleteKey);
    type("07");
    game.tap(submitButton);
    type("7");
    // Five taps make three sounds: the two accepted digits and one refusal. Deleting from an empty
    // row and submitting a half-filled one must not add further tapCell sounds.
    EXPECT_THAT(game.sounds(), ElementsAre("tapCell", "tapCell", "noMatch"));
    game.wait(160ms);
    // Catches the key of the repeated 7 in the middle of its shake.
    EXPECT_NEAR(game.findAll(frame(keyNumberSheet))[7].object->parent()->rotation(), 35, 0.1);
    EXPECT_FLOAT_EQ(game.find(submitButton).alpha, 0.6f);

    // The 9 and the 3 fill the row, so 1 and 5 are ignored without a sound. So is the 0 after
    // them, although it is also a repeat: a full row is silent where a repeated digit is not.
    type("9315");
    type("0");
    EXPECT_THAT(game.sounds(), ElementsAre("tapCell", "tapCell"));
    EXPECT_EQ(board(), "0793");
    EXPECT_FLOAT_EQ(game.find(submitButton).alpha, 1);

    game.tap(deleteKey);
    EXPECT_EQ(board(), "079");
    EXPECT_FLOAT_EQ(game.find(submitButton).alpha, 0.6f);
}

TEST_F(CodeGameTest, AJudgedGameSurvivesTheHowToAndIsThenWon) {
    enter();
    const std::string secret = code();
    const std::string digits = "0123456789";
    // Keeps the first digit, swaps the next two and ends with the lowest digit that the code
    // lacks. For a code of 5274 this is 5720: one in the right spot, two in the wrong spot and one
    // not in the code.
    const std::string attempt{secret[0], secret[2], secret[1], digits[digits.find_first_not_of(secret)]};
    guess(attempt);
    // The judged row is out of reach of the delete key, so the attempt must still be complete on
    // the board below.
    game.tap(deleteKey);
    type(secret.substr(0, 2));
    game.press(helpButton);
    game.press(closeButton);
    EXPECT_EQ(board(), attempt + secret.substr(0, 2));
    EXPECT_THAT(cellFrames(), ElementsAre(CodeFrame::rightSpot, CodeFrame::wrongSpot, CodeFrame::wrongSpot,
                                          CodeFrame::notInCode, CodeFrame::placed, CodeFrame::placed));

    // Adds the last two digits to the two that were kept, which completes the code on the second
    // try.
    guess(secret.substr(2));
    EXPECT_THAT(game.sounds(), Contains("secretCodeUp"));
    game.wait(690ms);
    EXPECT_FALSE(game.sees(popup));
    game.wait(2s);
    EXPECT_THAT(figures(), ElementsAre("1", "100", "1", "1"));
    // Only a loss reveals the code.
    EXPECT_EQ(revealed(), "");
}

TEST_F(CodeGameTest, ALossRevealsTheCodeAndShutsOffWhatLiesBehindThePopup) {
    enter();
    const std::string secret = code();
    lose();
    EXPECT_THAT(game.sounds(), Contains("secretCodeDown"));
    EXPECT_TRUE(game.sees(text("Out of tries!")));
    EXPECT_EQ(revealed(), secret);
    // The back button lies behind the popup, so the press neither sounds nor leaves the game.
    game.press(backButton);
    EXPECT_THAT(game.sounds(), IsEmpty());

    game.press(newCodeButton);
    EXPECT_FALSE(game.sees(popup));
    EXPECT_NE(code(), secret);
    type("5");
    EXPECT_EQ(board(), "5");
}

TEST_F(CodeGameTest, TheStatisticsOutliveARestartButTheCurrentStreakDoesNot) {
    enter();
    for (int games = 0; games < 2; ++games) {
        win();
        game.press(newCodeButton);
    }
    lose();
    // Two wins in three games give 66 percent, rounded down. The popup of the loss still shows the
    // streak of two that it ended; the next win starts again at 1.
    EXPECT_THAT(figures(), ElementsAre("3", "66", "2", "2"));
    game.press(newCodeButton);
    win();
    EXPECT_THAT(figures(), ElementsAre("4", "75", "1", "2"));

    game.restart();
    enter();
    win();
    // Without the restart this second win in a row would show a streak of 2. The number of games,
    // the percentage and the best streak carry on from before.
    EXPECT_THAT(figures(), ElementsAre("5", "80", "1", "2"));
}

TEST_F(CodeGameTest, LeavingBeforeTheWinPopupCountsTheWinAndLeavesNoPopupForTheNextGame) {
    // Both delays end before the popup appears, which takes more than 690 ms after the winning
    // guess.
    for (const Duration delay : {0ms, 650ms}) {
        enter();
        guess(code());
        game.wait(delay);
        game.press(backButton);
        enter();
        EXPECT_FALSE(game.sees(popup));
        game.press(backButton);
    }
    // Two wins bring each stored number to 2. The games that were entered and left in between are
    // not counted.
    EXPECT_EQ(game.app().sceneVariables.secretCodeStr, "2,2,2");
}

TEST_F(CodeGameTest, OutsideTheSimulatorTheConsoleKeepsTheCodeToItself) {
    game.setup.build = builds::storeless;
    game.restart();
    enter();
    // The guess is fixed because code() finds nothing in this build.
    guess("0123");
    EXPECT_THAT(game.console(), Contains("myCode = 3"));
    EXPECT_THAT(game.console(), Not(Contains(HasSubstr("secretCode ="))));
}

TEST_F(CodeGameTest, EveryScreenFollowsALanguageChangeAtItsNextVisit) {
    enter();
    game.app().setLanguage(Language::turkish);
    game.press(backButton);
    EXPECT_THAT(game.texts(), ElementsAre("Mini oyunlar"));
    // No game has been finished yet, so the how-to is shown on the way and can be checked too.
    game.press(image("mini2.png"));
    EXPECT_THAT(game.texts(), IsSupersetOf({"Nasıl Oynanır", "-> Sayı şifrede yok"}));
    EXPECT_EQ(game.texts().size(), 6U);
    game.press(closeButton);
    lose();
    EXPECT_THAT(game.texts(),
                IsSupersetOf({"Gizli Şifre", "Dene", "Hakkın bitti!", "En iyi seri", "Doğru şifre"}));
}

TEST_F(CodeGameTest, TheHowToKeepsItsColumnOnANarrowScreenAndScrollsOnlyUpAndDown) {
    game.setup.window = PixelSize{360, 800};
    game.restart();
    game.press(image("mini2.png"));
    const Rect& screen = game.app().screen.safe;
    const auto swatches = game.findAll(frame(codeSheet));
    const auto legend = game.findAll(textContaining("-> "));
    // The loop below pairs swatches and legend lines by index, so the counts must match before it
    // runs.
    ASSERT_EQ(swatches.size(), 3U);
    ASSERT_EQ(legend.size(), 3U);
    for (const StageObject& line : game.findAll(textContaining("code"))) {
        EXPECT_GE(line.bounds.left, screen.left + 19) << *line.text;
        EXPECT_LE(line.bounds.right, screen.right - 19) << *line.text;
    }
    for (std::size_t row = 0; row < legend.size(); ++row) {
        EXPECT_FALSE(legend[row].bounds.overlaps(swatches[row].bounds)) << *legend[row].text;
        EXPECT_NEAR(legend[row].center().y, swatches[row].center().y, 0.5) << *legend[row].text;
    }

    game.setup.window = landscape;
    game.restart();
    game.press(image("mini2.png"));
    const Query line = textContaining("correct spot");
    const Vec2 before = game.find(line).center();
    // The finger moves 50 units both left and up, yet the text may follow only the upward part.
    game.drag(game.app().screen.center() + Vec2{50, 50}, game.app().screen.center(), 500ms);
    game.wait(1s);
    const Vec2 after = game.find(line).center();
    EXPECT_FLOAT_EQ(after.x, before.x);
    EXPECT_LT(after.y, before.y - 20);
}

TEST_F(CodeGameTest, ItCanBePlayedToTheEndOnLowScreens) {
    game.setup.window = landscape;
    for (const TargetPlatform platform : {TargetPlatform::android, TargetPlatform::win32}) {
        game.setup.build.platform = platform;
        game.restart();
        enter();
        lose();
        // Empty cells are not found by this query, so 24 cells of four to a row mean that all six
        // tries were entered and judged.
        EXPECT_EQ(game.findAll(frame(codeSheet)).size(), 24U);
        EXPECT_TRUE(game.sees(text("The code was")));
    }
}

} // namespace
} // namespace quarvel::test
