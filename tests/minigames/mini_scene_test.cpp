/*
 * Walks between the menu, the mini games hub and a game, checking which scene each route ends in
 * and that a double tap acts once.
 */
#include "app/sheets.h"
#include "support/test_game.h"

namespace quarvel::test {
namespace {

const Query backButton = frame(globalSheet, GlobalFrame::back);

TEST(MiniGamesHub, LeadsFromTheMenuToAGameAndBack) {
    TestGame game;
    game.press(image("secretBttn3.png"));
    // Escape must not leave the hub; the wait gives an unwanted scene change time to happen.
    game.key("escape");
    game.wait(1s);
    ASSERT_EQ(game.scene(), "miniScene");

    game.sounds();
    game.tap(image("mini1.png"));
    game.press(image("mini1.png"));
    EXPECT_EQ(game.scene(), "dosMil48");
    EXPECT_THAT(game.sounds(), testing::ElementsAre("tapDrunelBttn")) << "a double tap counts once";

    game.press(backButton);
    game.press(backButton);
    EXPECT_EQ(game.scene(), "menu");
}

TEST(MiniGamesHub, IsWhereARunThatStartsInAGameGoesBackTo) {
    TestGame game({.scene = "dosMil48"});
    game.press(backButton);
    EXPECT_EQ(game.scene(), "miniScene");
}

} // namespace
} // namespace quarvel::test
