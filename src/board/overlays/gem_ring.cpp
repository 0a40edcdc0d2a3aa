/*
 * Runs as a chain in which each step starts the next: the dimming, popFirstGem, spread,
 * showBanner, scatter and at last onGone_. The constructor stacks the gems unseen at the centre
 * and starts the chain. An index into gems_ settles both when a gem leaves and in which direction.
 * spread and scatter get that direction from pointOf, so a gem flies off along the line on which
 * it came.
 */
#include "board/overlays/gem_ring.h"

#include "app/application.h"
#include "app/widgets/trophies.h"

namespace quarvel {
namespace {

/// Keeps the ring within reason whatever a saved board claims; no shipped level comes near it.
constexpr int mostGems = 120;
/// From this many gems on, each moves faster.
constexpr std::size_t manyGems = 12;

float ringDiameter(const ScreenMetrics& screen) {
    return screen.pick(screen.safe.width(), screen.visible.height());
}

float gemSizeFor(const ScreenMetrics& screen, int count) {
    const float size = screen.pick(80, 56);
    // Shares out a circle that runs one full gem size inside the edge. With a diameter of 400 and
    // a size of 80 it measures about 754: 9 gems get 83.8 each and stay at 80, while 12 get 62.8
    // and shrink to 57.8.
    const float roomForEach = 2 * pi * (ringDiameter(screen) / 2 - size) / static_cast<float>(count);
    return size > roomForEach ? roomForEach - screen.pick(5, 2) : size;
}

} // namespace

GemRing::GemRing(Application& app, int gem, int count, Callback onGone)
    : Group(app.stage), app_(app), onGone_(std::move(onGone)), dimLayer_(add<DimLayer>(0.01f)) {
    // At least one gem is needed: the count is a divisor, and later steps use front() and size() -
    // 1.
    count = std::clamp(count, 1, mostGems);
    gemSize_ = gemSizeFor(app.screen, count);
    // Leaves a margin outside the gems: a diameter of 400 and gems of 80 give 200 - 40 - 25 = 135.
    radius_ = ringDiameter(app.screen) / 2 - gemSize_ / 2 - app.screen.pick(25, 10);
    for (int i = 0; i < count; ++i) {
        Image& picture = add<Image>(gemFile(gem), Size::square(gemSize_));
        picture.setPosition(app.screen.center());
        picture.setAlpha(0);
        // Inserted at the front, so the picture added last, on top of the pile, is the first to
        // pop and to leave.
        gems_.insert(gems_.begin(), &picture);
    }
    after(300ms, [this] { app_.audioModule.play(Sound::winDaily1); });
    dimLayer_.animate().to({.alpha = 0.8f}, 300ms, ease::inOutCubic).call([this] { popFirstGem(); });
}

void GemRing::popFirstGem() {
    gems_.front()
        ->animate()
        .set({.scale = 0.01f})
        .to({.scale = 1.4f, .alpha = 1}, 120ms, ease::outQuad)
        .to({.scale = 1}, 120ms, ease::inQuad)
        .call([this] { spread(); });
}

void GemRing::spread() {
    const Duration wayOut = gems_.size() >= manyGems ? 300ms : 400ms;
    for (std::size_t turn = 0; turn < gems_.size(); ++turn) {
        const Vec2 place = pointOf(turn, radius_);
        // Until now only the first gem was visible; the others appear at the centre and wait there
        // for their turn.
        gems_[turn]->setAlpha(1);
        gems_[turn]
            ->animate()
            .wait(50ms * turn)
            .to({.x = place.x, .y = place.y}, wayOut, ease::outQuad)
            .to({.rotation = 20}, 50ms, ease::outQuad);
    }
    // The moment when the last gem reaches its place: 12 gems give 11 * 50 + 300 = 850 ms.
    after(50ms * (gems_.size() - 1) + wayOut, [this] { showBanner(); });
}

void GemRing::showBanner() {
    // No wider than the free space inside the ring: a radius of 135 and gems of 80 leave 190.
    const float width = std::min(400.0f, 2 * radius_ - gemSize_);
    const std::string file = "assets/img/well_done" + std::to_string(static_cast<int>(app_.lang())) + ".png";
    Image& banner = add<Image>(file, Size{width, width / 4});
    banner.setPosition(app_.screen.center());
    banner.animate().set({.scale = 0.01f, .alpha = 0}).to({.scale = 1, .alpha = 1}, 100ms, ease::outBack);
    after(2500ms, [this, &banner] { scatter(banner); });
}

void GemRing::scatter(Image& banner) {
    constexpr Duration flightTime = 600ms;
    dimLayer_.animate().to({.alpha = 0.2f}, 300ms, ease::outQuad);
    banner.animate().to({.alpha = 0}, 300ms);
    // The corner is the farthest point of the screen, so a gem sent this far reaches the edge in
    // whatever direction it flies.
    const float toCorner = distance(app_.screen.center(), app_.screen.visible.topLeft());
    for (std::size_t turn = 0; turn < gems_.size(); ++turn) {
        const Vec2 far = pointOf(turn, toCorner);
        gems_[turn]->animate().to({.x = far.x, .y = far.y, .alpha = 0}, flightTime, ease::outQuad);
    }
    // The flight outlasts both 300 ms fades, so removing the ring cuts none of them short.
    after(flightTime, [this] {
        remove();
        onGone_();
    });
}

// Place 0 lies straight above the centre, and the others follow at equal angles, 45 degrees apart
// for 8 gems. gems_ has to be complete, since its size is the divisor.
Vec2 GemRing::pointOf(std::size_t turn, float radius) const {
    return app_.screen.center() +
           Vec2{0, -radius}.rotated(360 * static_cast<float>(turn) / static_cast<float>(gems_.size()));
}

} // namespace quarvel
