/*
 * Opens the small test scenes by name and checks where their shapes lie, what they print and how
 * they answer to swipes, besides calling some of their geometry functions directly. Places are
 * measured from the centre of the stage, so the expected numbers do not depend on the corner, and
 * IsAt allows a distance of 0.1 for rounding.
 */
#include "devtools/test_scenes/espiral.h"
#include "devtools/test_scenes/hexagono.h"
#include "devtools/test_scenes/math_formulas.h"
#include "engine/shapes.h"
#include "support/test_game.h"

namespace quarvel::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

constexpr Vec2 center{384, 512};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is " << arg.x << ", " << arg.y;
    return distance(arg, {static_cast<float>(x), static_cast<float>(y)}) < 0.1f;
}

/// Where the group's own children of a type lie, from the centre of the screen.
template <typename T>
std::vector<Vec2> placesOf(const Group& group) {
    std::vector<Vec2> places;
    for (const auto& child : group.children()) {
        if (dynamic_cast<const T*>(child.get()))
            places.push_back(child->toStage() - center);
    }
    return places;
}

TEST(MathFormulasTest, ShowsThreeDotsAndTurnsAboutAPoint) {
    TestGame game({.scene = "Math_Formulas"});
    EXPECT_THAT(placesOf<Circle>(game.sceneAs<Scene>()),
                ElementsAre(IsAt(0, 0), IsAt(0, -200), IsAt(0, -75)));
    // The offset from the pivot is (3, 4). A quarter turn makes it (-4, 3), and adding the pivot
    // gives (6, 23).
    EXPECT_THAT(turnedAbout({13, 24}, {10, 20}, pi / 2), IsAt(6, 23));
}

TEST(EspiralTest, FourArmsRunOutwardsAboveTheScenesAndLeaveNothing) {
    TestGame game({.scene = "espiral"});
    // The dots are looked for in the root, not in the scene, since they are drawn above the
    // scenes.
    const auto dots = [&] { return placesOf<Circle>(game.app().stage.root()); };
    game.wait(400ms);
    ASSERT_TRUE(game.waitUntil([&] { return dots().size() == 4; }, 80ms));
    // Each place is the one before it after a quarter turn: (x, y) becomes (-y, x).
    EXPECT_THAT(dots(),
                ElementsAre(IsAt(13.8, 42.5), IsAt(-42.5, 13.8), IsAt(-13.8, -42.5), IsAt(42.5, -13.8)));
    game.wait(40ms);
    EXPECT_THAT(dots(), IsEmpty());

    EXPECT_THAT(goldenSpiralPoint(1, 4, 20), IsAt(-7.37, 6.75));
}

TEST(HexagonoTest, ThreeInARowLieInOneOfFourDirections) {
    struct Case {
        HexagonNumbers numbers;
        bool hasThree;
    };
    // Rows may differ in length. In the fifth case the sevens touch but bend, and in the last one
    // the middle row is too short to join the two sevens at index 2.
    const Case cases[] = {
        {{{1, 7, 7, 7}}, true},
        {{{1, 7}, {2, 7}, {3, 7}}, true},
        {{{7, 1, 2}, {3, 7}, {4, 5, 7}}, true},
        {{{1, 2, 7}, {3, 7}, {7, 4, 5}}, true},
        {{{7, 7, 1, 7}, {7, 2}, {3, 4}}, false},
        {{{1, 2, 7}, {3, 4}, {5, 6, 7}}, false},
    };
    for (const Case& test : cases)
        EXPECT_EQ(hasThreeInARow(test.numbers), test.hasThree) << testing::PrintToString(test.numbers);
}

TEST(HexagonoTest, GridShrinksToANarrowScreen) {
    TestGame game({.scene = "hexagono"});
    EXPECT_THAT(game.texts(), SizeIs(28));
    EXPECT_THAT(game.findAll(text("1")), SizeIs(3));
    EXPECT_THAT(game.find(text("11")).center() - center, IsAt(180, 259.8));
    EXPECT_THAT(placesOf<Polygon>(game.sceneAs<Scene>()).at(6), IsAt(-90, -207.8));
    EXPECT_THAT(game.console(), Contains(StartsWith("Hay al menos tres")));

    TestGame narrow({.window = PixelSize{400, 1024}, .scene = "hexagono"});
    // An inscribed diameter of 86.6 belongs to a regular hexagon of side 50: 150 is three sides
    // and 216.5 is 2.5 diameters. Both distances are five sixths of those in the wide window.
    EXPECT_THAT(narrow.find(text("11")).center() - center, IsAt(150, 216.5));
    EXPECT_THAT(narrow.console(), Contains(StartsWith("diámetro de la circunsferencia inscrita = 86.6")));
}

TEST(PuzzlesTest, EachSwipeIsOneStepThatUncoversThePicture) {
    TestGame game({.scene = "puzzles", .captures = Driver::Captures::drawn});
    const auto swipe = [&](Vec2 travel) {
        const Vec2 start{150, 900}; // Off the picture.
        game.down(start);
        game.move(start + travel / 2);
        game.move(start + travel);
        game.up(start + travel);
    };
    const auto cursorAfter = [&](Vec2 travel) {
        swipe(travel);
        game.wait(100ms);
        return placesOf<Rectangle>(game.sceneAs<Scene>()).at(0);
    };
    // Travel of 19 is too short for a step and 20 is enough. Longer travel still gives a single
    // step of 100.
    EXPECT_THAT(cursorAfter({19, -19}), IsAt(-200, -200));
    EXPECT_THAT(cursorAfter({20, 0}), IsAt(-100, -200));
    EXPECT_THAT(cursorAfter({90, 90}), IsAt(-100, -100)) << "a tie is vertical";
    // This step goes left and is still under way when the upward swipe comes. Both must count in
    // full, from (-100, -100) by way of (-200, -100) to (-200, -200).
    swipe({-30, 5});
    game.wait(20ms);
    EXPECT_THAT(cursorAfter({5, -30}), IsAt(-200, -200)) << "a swipe during a step keeps to the grid";

    const Bitmap screen = game.app().stage.capture(Rect::around(center, Size::square(500)));
    const auto isCovered = [&](int column, int row) {
        const int cell = screen.width / 5;
        // The middle pixel of the cell, at four bytes a pixel. In a capture 500 wide, column 1 of
        // row 0 has its middle at (150, 50), which is byte (50 * 500 + 150) * 4 = 100600.
        const auto pixel =
            screen.pixels.begin() + ((row * cell + cell / 2) * screen.width + column * cell + cell / 2) * 4;
        return pixel[0] + pixel[1] + pixel[2] == 0;
    };
    EXPECT_THAT((std::vector{isCovered(1, 0), isCovered(1, 1), isCovered(0, 1), isCovered(2, 0)}),
                ElementsAre(false, false, false, true));
}

} // namespace
} // namespace quarvel::test
