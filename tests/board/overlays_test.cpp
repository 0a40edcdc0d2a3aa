/*
 * Opens the win and game over overlays directly and measures them: sizes, places, the times at
 * which parts appear, and what is left after closing. Times are read from the stage's own
 * timeline, and most checks look objects up by their picture. Sparkles are no stage objects, so
 * they are counted in the draw list of a frame instead. Several tests check shortly before and
 * shortly after an expected moment, which makes them depend on the exact lengths of the
 * animations.
 */
#include "app/sheets.h"
#include "board/overlays/game_over_overlay.h"
#include "board/overlays/win_overlay.h"
#include "engine/stage.h"
#include "support/test_game.h"

#include <set>

namespace quarvel::test {
namespace {

using testing::Contains;
using testing::Not;

// Game time, which moves with the waits of the test and not with the clock on the wall.
Duration now(const TestGame& game) {
    return game.app().stage.timeline().now();
}

/// The sparkles of the results' star bursts in a frame drawn now, which are not among the stage's objects.
struct Sparkles {
    int count = 0;
    // Stays 0 when no sparkle is drawn.
    float topAlpha = 0;
};

Sparkles sparklesDrawn(const TestGame& game) {
    Stage& stage = game.app().stage;
    // Pictures are compared by address, which works because the stage gives the same picture for
    // the same path.
    const Picture* star = stage.picture("assets/img/starLittle.png").get();
    const DrawList& list = stage.frame();
    Sparkles found;
    for (const DrawCommand& command : list.commands) {
        // Picture and blend mode together tell a sparkle from other uses of the same star.
        if (command.kind != DrawCommand::Kind::triangles || command.material.picture != star ||
            command.material.blend != BlendMode::additive)
            continue;
        // Two triangles, six vertices, make one sparkle: 30 vertices count as 5.
        found.count += static_cast<int>(command.vertexCount / 6);
        for (std::size_t vertex = command.firstVertex; vertex < command.firstVertex + command.vertexCount;
             ++vertex)
            found.topAlpha = std::max(found.topAlpha, list.vertices[vertex].color.alpha);
    }
    return found;
}

TEST(Overlays, TheGemRingShrinksItsGemsToTheRoomAndHurriesFromTwelveOn) {
    struct Case {
        PixelSize window;
        int count;
        float gemSize;
        /// From the call until the banner comes up: the dimming, the pop, the gems leaving 50 ms apart and
        /// the last one's way out.
        Duration banner;
    };
    // The room on a portrait ring is 2 pi (576 / 2 - 80) = 1306.9, on a landscape one 2 pi (432 / 2 - 56).
    for (const Case& c :
         {Case{portrait, 1, 80, 300ms + 240ms + 400ms}, Case{portrait, 11, 80, 300ms + 240ms + 500ms + 400ms},
          Case{portrait, 12, 80, 300ms + 240ms + 550ms + 300ms},
          Case{portrait, 20, 1306.9f / 20 - 5, 300ms + 240ms + 950ms + 300ms},
          Case{landscape, 18, 1005.3f / 18 - 2, 300ms + 240ms + 850ms + 300ms}}) {
        SCOPED_TRACE(c.count);
        TestGame game({.window = c.window, .scene = "game", .mode = rules::Mode::daily});
        // Those of the board and its counter.
        std::set<const DisplayObject*> boardGems;
        // The overlay uses the same picture as the board, so the gems already there are remembered
        // by address and taken out later.
        for (const StageObject& gem : game.findAll(image("gem1.png")))
            boardGems.insert(gem.object.get());
        const Duration start = now(game);
        popupModule::showWinOverlay(game.app(), c.count);
        ASSERT_TRUE(game.waitUntil([&] { return game.sees(image("well_done1.png")); }));
        EXPECT_NEAR(std::chrono::duration<double>(now(game) - start).count(),
                    std::chrono::duration<double>(c.banner).count(), 0.02);
        game.wait(100ms);

        const Vec2 center = game.app().screen.center();
        // The outer edge of the ring is fixed and the centres lie half a gem inside it: in
        // portrait 263 - 40 = 223 for a gem of 80.
        const float radius = game.app().screen.pick(576.0f / 2 - 25, 432.0f / 2 - 10) - c.gemSize / 2;
        std::vector<StageObject> gems = game.findAll(image("gem1.png"));
        std::erase_if(gems, [&](const StageObject& gem) { return boardGems.contains(gem.object.get()); });
        ASSERT_EQ(gems.size(), static_cast<std::size_t>(c.count));
        // y grows downwards, so the smallest one belongs to the gem at the top, where the ring
        // begins.
        const auto first = std::min_element(gems.begin(), gems.end(), [](const auto& a, const auto& b) {
            return a.center().y < b.center().y;
        });
        EXPECT_NEAR(first->center().x, center.x, 0.1f);
        EXPECT_NEAR(first->center().y, center.y - radius, 0.1f);
        EXPECT_NEAR(first->object->width(), c.gemSize, 0.1f);
    }
}

TEST(Overlays, TheResultsCentreATwoDigitCountUnderTheGemAndLeadOnOnlyOnceTheyStand) {
    const Query continueButton = frame(globalSheet, GlobalFrame::wideButton);
    TestGame game({.scene = "game", .mode = rules::Mode::daily});
    popupModule::showWinOverlay(game.app(), 12);
    game.waitFor(image("youDidIt1.png"));
    game.wait(150ms);
    // The popup is still coming in, and this tap must not leave the scene.
    game.tap(continueButton);
    game.wait(1s);
    EXPECT_EQ(game.scene(), "game");
    const StageObject one = game.find(image("big1.png"));
    const StageObject two = game.find(image("big2.png"));
    // The digits stand 13 to either side of the middle, so the count is centred as a whole and not
    // by its first digit.
    EXPECT_FLOAT_EQ(two.center().x - one.center().x, 26);
    EXPECT_FLOAT_EQ((one.center().x + two.center().x) / 2, game.app().screen.center().x);
    // The gem is looked for within the popup because the board behind shows the same picture.
    EXPECT_GT(one.bounds.top,
              game.find(image("gem1.png").within(game.find(image("popupDaily2.png")).bounds)).bounds.bottom);

    game.press(continueButton);
    game.waitForScene("dailyScene");
    EXPECT_FALSE(game.sees(image("youDidIt1.png")));
}

TEST(Overlays, TheResultsStarBurstsFadeOutWithThePopupAndAreGoneWithIt) {
    TestGame game({.scene = "game", .mode = rules::Mode::daily});
    popupModule::showWinOverlay(game.app(), 3);
    game.waitFor(image("youDidIt1.png"));
    // The slide-in, and then until the third burst has gone off.
    game.wait(300ms + 850ms);
    // Without sparkles at the start the checks below would hold for nothing.
    ASSERT_GT(sparklesDrawn(game).count, 0);

    game.tap(frame(globalSheet, GlobalFrame::wideButton));
    bool fadedTogether = false;
    // The third burst's sparkles would live 630 ms longer; the popup is gone after 400.
    for (Duration since{}; since < 700ms; since += 20ms) {
        SCOPED_TRACE(since.count());
        const std::vector<StageObject> title = game.findAll(image("youDidIt1.png"));
        // A title that has left the stage counts as fully faded.
        const float popupAlpha = title.empty() ? 0 : title.front().alpha;
        const Sparkles sparkles = sparklesDrawn(game);
        EXPECT_LE(sparkles.topAlpha, popupAlpha + 1e-4f);
        if (popupAlpha == 0)
            EXPECT_EQ(sparkles.count, 0);
        // Sparkles that vanished at once would pass the checks above; one sample with a half-faded
        // popup and sparkles rules that out.
        fadedTogether = fadedTogether || (popupAlpha > 0 && popupAlpha < 1 && sparkles.count > 0);
        game.wait(20ms);
    }
    EXPECT_TRUE(fadedTogether);
    EXPECT_EQ(game.scene(), "dailyScene");
}

TEST(Overlays, OnANarrowScreenThePanelsAndTheBannerKeepToTheSafeWidth) {
    // At 300x800 the screen shows 384 units across.
    TestGame game({.window = PixelSize{300, 800}, .scene = "game"});
    // The widths below are worked out from 384, so nothing further is worth checking if this
    // fails.
    ASSERT_FLOAT_EQ(game.app().screen.safe.width(), 384);
    game.press(frame(globalSheet, GlobalFrame::gameSettings));
    game.press(text("Change"));
    for (const StageObject& panel : game.findAll(image("settPopup2.png")))
        EXPECT_FLOAT_EQ(panel.bounds.width(), 384 - 20);
    // One press for each of the two panels that were opened.
    for (int press = 0; press < 2; ++press) {
        game.key("back");
        game.wait(1s);
    }
    ASSERT_FALSE(game.sees(image("settPopup2.png")));

    game.sounds();
    popupModule::showGameOverOverlay(game.app(), {.score = 25, .onRestart = [] {}});
    game.wait(1500ms + 100ms);
    // The banner takes the whole safe width, while the panels stay 20 units narrower.
    EXPECT_FLOAT_EQ(game.find(image("noMoreText_en.png")).bounds.width(), 384);

    // The popup slides in once the thrown tiles have drifted for 4 s and faded in 50 ms.
    game.wait(4000ms + 50ms - 20ms);
    // The popup is due 1500 + 100 + 4000 + 50 = 5650 ms after the call; this looks at 5630 ms and
    // the next check at 5670 ms.
    EXPECT_THAT(game.sounds(), Not(Contains("lineUp")));
    game.wait(40ms);
    EXPECT_THAT(game.sounds(), Contains("lineUp"));
    game.wait(1s);
    EXPECT_FLOAT_EQ(game.find(image("settPopup2.png")).bounds.width(), 384 - 20);
    // The score of 25 is made of one picture for each digit.
    EXPECT_TRUE(game.sees(image("2.png")) && game.sees(image("5.png")));
}

} // namespace
} // namespace quarvel::test
