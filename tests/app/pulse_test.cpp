/*
 * Samples the width of a pulsing image every 250 ms, then cancels the pulse and expects the
 * original size back.
 */
#include "app/frame_game.h"
#include "app/widgets/pulse.h"
#include "engine/image.h"

namespace quarvel::test {
namespace {

TEST(Pulse, BeatsUntilItIsCancelledAndThenLeavesTheObjectAtItsSize) {
    FrameGame game;
    auto& gem = game.sceneAs<Scene>().add<Image>("assets/img/diamond.png", Size::square(100));
    Pulse pulse = Pulse::scale(gem, {.largest = 1.2f});
    // Only the largest scale is given; the smallest mirrors it, so 1.2 swings between 80 and 120.
    for (const float width : {80.0f, 120.0f, 80.0f}) {
        game.wait(250ms);
        EXPECT_NEAR(gem.bounds().width(), width, 0.1f);
    }
    pulse.cancel();
    game.wait(300ms);
    EXPECT_FLOAT_EQ(gem.bounds().width(), 100);
}

} // namespace
} // namespace quarvel::test
