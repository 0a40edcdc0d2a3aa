/*
 * Checks the draw list, the fitting of the content to a screen, and the round trip of a bitmap
 * through PNG.
 */
#include "engine/stage_fixture.h"

#include "engine/image.h"

namespace quarvel {
namespace {

using DrawingTest = StageFixture;

TEST_F(DrawingTest, BatchesLikePicturesAndLeavesOutWhatIsOutOfView) {
    auto& window = root.add<Container>(Size{100, 100});
    window.place(anchor::topLeft, {0, 0});
    // A hundred tiles are added, but only those centred from 5 to 95 lie in the window, which
    // gives ten quads of six vertices.
    for (float y = 5; y < 1000; y += 10)
        window.add<Image>("tile.png", Size{10, 10}).setPosition({5, y});
    // Ten wide and centred at -6, it ends at -1, just off the left edge. If it were drawn, its
    // other picture would need a second command.
    root.add<Image>("far.png", Size{10, 10}).setPosition({-6, 200});

    const DrawList& list = stage.frame();
    ASSERT_EQ(list.commands.size(), 1U);
    EXPECT_EQ(list.commands[0].vertexCount, 10U * 6);
    EXPECT_EQ(list.commands[0].material.clip, (Rect{0, 0, 100, 100}));
}

TEST(ScreenMetrics, FillsTheScreenAndCutsTheContentAtTwoEdges) {
    // The larger scale wins: 960 / 1024 = 0.9375 against 540 / 768. The width in sight is 540 /
    // 0.9375 = 576, so 96 is cut at each side, and the inset of 30 becomes 32.
    const auto portrait = ScreenMetrics::fill({768, 1024}, {540, 960}, {.top = 30});
    EXPECT_EQ(portrait.visible, (Rect{96, 0, 672, 1024}));
    EXPECT_EQ(portrait.safe, (Rect{96, 32, 672, 1024}));
    EXPECT_EQ(portrait.pick(70, 35), 70);

    const auto landscape = ScreenMetrics::fill({768, 1024}, {1536, 864});
    EXPECT_EQ(landscape.visible, (Rect{0, 296, 768, 728}));
    EXPECT_EQ(landscape.pick(70, 35), 35);
}

TEST(Picture, SurvivesAPngFileAndRefusesOtherBytes) {
    const Bitmap bitmap{3, 1, {255, 0, 0, 255, 0, 64, 128, 128, 0, 0, 0, 0}};
    const auto read = decodeImage(encodePng(bitmap));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->pixels, bitmap.pixels);
    EXPECT_FALSE(decodeImage("GIF89a"));
}

} // namespace
} // namespace quarvel
