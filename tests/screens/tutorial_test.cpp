/*
 * Plays the tutorial by tapping the stage and judges it by what can then be seen, heard and read
 * back from its files. The fixture opens the tutorial scene anew for each test, and its helpers
 * turn rows and columns into stage points and hinted tiles into their centers. One test walks the
 * whole script by hand; others let followTutorial play up to the moment they are about. The sounds
 * are expected to be those since the last call of sounds(), so each reading also clears the way
 * for the next.
 */
#include "app/texts/tutorialmodule.h"
#include "screens/screens_game.h"

namespace quarvel::test {
namespace {

using testing::ElementsAre;

const Query hand = image("manito2.png");
const Query endMessage = text(tutorialmodule::final.en.message);

class Tutorial : public testing::Test {
protected:
    /// Both count from 1, among the rows that are left.
    static Vec2 cell(int row, int column) { return {168 + 72.0f * column, 203 + 72.0f * row}; }

    // Steps count from 1 but the table from 0: step 5 is steps.en[4].
    bool showsStep(std::size_t number) const {
        return game.sees(text(tutorialmodule::steps.en[number - 1].title));
    }

    std::vector<Vec2> hinted() const {
        std::vector<Vec2> places;
        for (const StageObject& tile : hintedTiles(game))
            places.push_back(tile.center());
        return places;
    }

    bool handComes() {
        return game.waitUntil([&] { return game.sees(hand); }, 5s);
    }

    ScreensGame game{{.scene = "tutorial"}};
};

TEST_F(Tutorial, LeadsThroughNinePairsAndTheAddButtonToTheGame) {
    struct Pair {
        Vec2 first, second;
        std::size_t step;
        int badge;
    };
    const int near = GlobalFrame::points1;
    const int far = GlobalFrame::points4;
    // Each place is where the tile stands once the pairs before it are gone, so the order of the
    // rows matters. The badge depends on the distance: the diagonal neighbours cell(2, 4) and
    // cell(3, 5) give near, while cell(1, 2) and cell(3, 4), two rows and two columns apart, give
    // far.
    const Pair script[] = {
        {cell(1, 3), cell(1, 4), 1, near}, {cell(1, 1), cell(2, 1), 1, near},
        {cell(2, 2), cell(2, 3), 1, near}, {cell(2, 4), cell(3, 5), 2, near},
        {cell(1, 2), cell(3, 4), 3, far},  {cell(2, 5), cell(3, 1), 4, far},
        {cell(2, 3), cell(3, 3), 6, near}, {cell(2, 2), cell(3, 2), 6, near},
        {cell(1, 5), cell(2, 1), 6, far},
    };
    game.wait(400ms);
    for (const Pair& pair : script) {
        SCOPED_TRACE(&pair - script + 1);
        // The add step falls between the sixth and the seventh pair. It hints at no tile, so the
        // hand must point at the button instead.
        if (&pair == &script[6]) {
            EXPECT_TRUE(showsStep(5) && hinted().empty() && handComes());
            game.press(button::add);
            EXPECT_THAT(game.sounds(), ElementsAre("tapCell"));
        }
        EXPECT_TRUE(showsStep(pair.step));
        EXPECT_FALSE(game.sees(button::add));
        // A wrong hint ends the test here, since taps at wrong places would make every later row
        // fail too.
        ASSERT_THAT(hinted(), ElementsAre(pair.first, pair.second));
        game.tap(pair.second);
        game.tap(pair.first);
        EXPECT_TRUE(game.sees(frame(globalSheet, pair.badge)));
        game.wait(1s);
        EXPECT_THAT(game.sounds(), ElementsAre("tapTile", "tilesCombo"));
    }
    EXPECT_TRUE(game.sees(endMessage) && game.sees(image("tipImg.png")) && !showsStep(6));
    game.waitFor(frame(confettiSheet));
    game.press(text("Play"));
    EXPECT_EQ(game.scene(), "game");
}

TEST_F(Tutorial, TakesNoTouchButOnTheOtherTileOfThePair) {
    // Only the tap on cell(1, 3) counts. The one before it is outside the pair, the second on the
    // same tile does not deselect it, and cell(2, 3) is no partner.
    game.tap(cell(1, 1));
    game.tap(cell(1, 3));
    game.tap(cell(1, 3));
    game.tap(cell(2, 3));
    EXPECT_THAT(game.sounds(), ElementsAre("tapTile"));

    game.tap(cell(1, 4));
    game.wait(400ms);
    game.tap(cell(1, 1));
    EXPECT_THAT(game.sounds(), ElementsAre("tilesCombo"));
    // The first pair went before it was ever pointed at.
    EXPECT_FALSE(handComes());
    EXPECT_THAT(hinted(), ElementsAre(cell(1, 1), cell(2, 1)));
}

TEST_F(Tutorial, TheHandAtTheAddButtonLeavesTheStepReadable) {
    followTutorial(game, 6);
    ASSERT_TRUE(handComes());
    const Query title = text(tutorialmodule::steps.en[4].title);
    const std::vector<StageObject> objects = game.objects();
    const auto place = [&](const Query& query) { return std::ranges::find_if(objects, query.matches); };
    ASSERT_TRUE(place(title)->bounds.overlaps(place(hand)->bounds));
    // The objects run from back to front, so the later iterator is the one drawn on top.
    EXPECT_GT(place(title), place(hand));
}

TEST_F(Tutorial, AHastyAddStepLosesNothing) {
    followTutorial(game, 6);
    ASSERT_LT(game.find(button::add).alpha, 1);
    // This tile belongs to the pair after the add step. Its selection must outlast both taps on
    // the button, so that the tap on cell(3, 3) completes the pair.
    game.tap(cell(2, 3));
    game.tap(button::add);
    game.tap(button::add);
    game.wait(100ms);
    game.tap(cell(3, 3));
    EXPECT_FALSE(handComes() || game.sees(button::add));
    EXPECT_TRUE(showsStep(6));
    EXPECT_THAT(hinted(), ElementsAre(cell(2, 2), cell(3, 2)));
    // Seven pairs and the add step are done, which leaves two moves.
    followTutorial(game, 2);
    EXPECT_TRUE(game.sees(endMessage));
}

TEST_F(Tutorial, EveryVisitAndEveryReplayStartsAfresh) {
    const auto expectFreshRun = [&] {
        EXPECT_TRUE(showsStep(1) && handComes());
        EXPECT_FALSE(game.sees(endMessage) || game.sees(button::add) ||
                     game.sees(image("tileSelected2.png")));
        // Six pairs take 12 of these 15, so the three pairs after the add step need tiles that the
        // button brings.
        EXPECT_EQ(game.findAll(frame(numeros2Sheet)).size(), 15U);
        EXPECT_THAT(hinted(), ElementsAre(cell(1, 3), cell(1, 4)));
    };
    followTutorial(game);
    game.press(text("Replay"));
    expectFreshRun();

    // Leaves in the middle of a move, with a tile selected, which the next visit must not show.
    followTutorial(game, 6);
    game.tap(cell(2, 3));
    game.press(button::skip);
    game.visit("tutorial");
    expectFreshRun();
    followTutorial(game);
    EXPECT_TRUE(game.sees(endMessage));
}

TEST_F(Tutorial, ItsEndEmptiesTheClassicBoardOfANewPlayerOnlyWhoIsNoLongerOne) {
    const std::string running = R"({"strLevel":"19"})";
    for (const bool isNewPlayer : {true, false}) {
        game.variables().primeraVez = isNewPlayer;
        game.writeFile("board1.json", running);
        followTutorial(game);
        EXPECT_EQ(game.readFile("board1.json"), isNewPlayer ? "{}" : running);
        EXPECT_FALSE(game.variables().primeraVez);
        game.press(text("Replay"));
    }
}

TEST_F(Tutorial, AGameKilledRightAfterItsEndMeetsNoNewPlayerAgain) {
    followTutorial(game);
    // Starts again without leaving the scene first, so both results must have been stored by the
    // end of the tutorial itself.
    game.start();
    EXPECT_FALSE(game.variables().primeraVez);
    EXPECT_EQ(game.readFile("board1.json"), "{}");
}

} // namespace
} // namespace quarvel::test
