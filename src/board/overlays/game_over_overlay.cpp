/*
 * Plays the end of a lost board on one group over the stage's root: the screen darkens, tiles and
 * a banner appear, the tiles drift, and the whole fades. The group's own animation is the
 * timetable, with steps of 1500, 4100 and 50 ms, so TryAgainPopup arrives after 5650 ms. The
 * LostGame is moved into the last callback, which keeps its picture and its restart callback until
 * the popup receives them.
 */
#include "board/overlays/game_over_overlay.h"

#include "app/application.h"
#include "app/widgets/dim_layer.h"
#include "board/overlays/try_again_popup.h"
#include "engine/drift.h"
#include "engine/image.h"

#include <array>
#include <string>

namespace quarvel::popupModule {
namespace {

constexpr Duration dimTime = 1500ms;
constexpr Duration appearTime = 100ms;
constexpr Duration driftTime = 4000ms;
constexpr int thrownTiles = 30;

// Both ends lose their fraction before the draw, so 30.9 counts as 30.
float wholeBetween(rules::Random& random, float low, float high) {
    return static_cast<float>(random.between(static_cast<int>(low), static_cast<int>(high)));
}

// The strengths leave out zero, so a tile gets a push along both axes.
float randomImpulse(rules::Random& random) {
    constexpr std::array strengths{0.01f, 0.05f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f};
    const float sign = random.below(2) == 0 ? -1 : 1;
    return sign * random.pick(strengths);
}

void throwTile(Group& parent, rules::Random& random) {
    const std::string file = "assets/img/num" + std::to_string(random.between(1, 9)) + ".png";
    Image& tile = parent.add<Image>(file, Size::square(wholeBetween(random, 30, 60)));
    // Centres stay 30 inside the screen, half the side of the largest tile.
    const Rect area = parent.stage().screen().visible.grown(-30);
    tile.setPosition(
        {wholeBetween(random, area.left, area.right), wholeBetween(random, area.top, area.bottom)});
    tile.setRotation(wholeBetween(random, 1, 360));

    const DriftingBody body{.radius = 30,
                            .density = 0.1f,
                            .linearImpulse = {randomImpulse(random), randomImpulse(random)},
                            .angularImpulse = wholeBetween(random, 1, 9)};
    tile.animate()
        .set({.scale = 0.7f, .alpha = 0})
        .to({.scale = 1, .alpha = 1}, appearTime)
        .call([&tile, body] { drift(tile, body); });
}

void addBanner(Group& parent, const Application& app) {
    constexpr Size fullSize{500, 162};
    const std::string file = "assets/img/noMoreText_" + std::string(langCode[app.lang()]) + ".png";
    // Shrinks to the safe width but never grows: 400 gives a factor of 0.8 and a banner of 400 by
    // 129.6.
    Image& banner =
        parent.add<Image>(file, fullSize * std::min(1.0f, app.screen.safe.width() / fullSize.width));
    banner.setPosition(app.screen.center());
    banner.animate().set({.alpha = 0}).to({.alpha = 1}, appearTime);
}

} // namespace

void showGameOverOverlay(Application& app, LostGame game) {
    Group& overlay = app.stage.root().add<Group>();
    overlay.add<DimLayer>(0.01f).animate().to({.alpha = 0.7f}, dimTime, ease::inQuad);
    overlay.after(300ms, [&app] { app.audioModule.play(Sound::gameOver); });
    // The popup is added before the overlay is removed, so one follows the other without a break.
    overlay.animate()
        .wait(dimTime)
        .call([&app, &overlay] {
            for (int i = 0; i < thrownTiles; ++i)
                throwTile(overlay, app.random);
            addBanner(overlay, app);
        })
        .wait(appearTime + driftTime)
        .to({.alpha = 0}, 50ms)
        .call([&app, game = std::move(game)] { app.stage.root().add<TryAgainPopup>(app, game); })
        .thenRemove();
}

} // namespace quarvel::popupModule
