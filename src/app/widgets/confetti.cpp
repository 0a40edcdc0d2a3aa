/*
 * Drops confetti pieces from above an area and lets them fall past its bottom, each a child of the
 * shower with an animation of its own. One repeating animation makes the pieces, while another on
 * the group cancels it, fades the group as a whole and removes it. The random source is held by
 * reference, so it has to outlive the dropping.
 */
#include "app/widgets/confetti.h"

#include "app/sheets.h"
#include "engine/stage.h"

namespace quarvel {
namespace {

constexpr Duration dropInterval = 20ms;
/// How far outside its area a piece starts and ends.
constexpr float runUp = 30;
/// From this frame on the sheet holds streamers, which are drawn larger than the scraps before them.
constexpr int firstStreamer = 19;

// Frame 2 stands in for the frames left out, so it comes up more often than the others.
int randomFrame(rules::Random& random) {
    const int frame = random.between(1, confettiSheet.frameCount());
    const bool isLeftOut = frame == 1 || frame == 13 || frame == 19 || frame == 25;
    return isLeftOut ? 2 : frame;
}

} // namespace

Image& addConfettiPiece(Group& parent, rules::Random& random) {
    const int frame = randomFrame(random);
    const bool isLandscape = parent.stage().screen().isLandscape();
    const int side = frame < firstStreamer ? (isLandscape ? random.between(7, 10) : random.between(10, 15))
                                           : (isLandscape ? random.between(14, 21) : random.between(20, 30));
    Image& piece = parent.add<Image>(confettiSheet, frame, Size::square(static_cast<float>(side)));
    piece.setRotation(static_cast<float>(random.between(5, 360)));
    return piece;
}

ConfettiShower::ConfettiShower(Stage& stage, const ShowerOptions& options, rules::Random& random)
    : Group(stage), options_(options), random_(random),
      dropping_(every(dropInterval, [this] { dropPiece(); })) {
    animate()
        .wait(options.duration)
        .call([this] { dropping_.cancel(); })
        .wait(options.fadeDelay)
        .to({.alpha = 0}, options.fadeTime)
        .thenRemove();
}

void ConfettiShower::dropPiece() {
    const Rect& area = options_.area;
    Image& piece = addConfettiPiece(*this, random_);
    const float halfSide = piece.width() / 2;
    // The margin of half a side keeps the centre inside: a piece of side 10 in an area from 0 to
    // 100 gets an x from 5 to 95.
    piece.setPosition(
        {std::round(random_.uniform(area.left + halfSide, area.right - halfSide)), area.top - runUp});
    // The count picks the time before it goes up, so the first, third and fifth pieces take
    // fallTimes[0].
    piece.animate().to({.y = area.bottom + runUp}, options_.fallTimes[dropped_++ % 2]).thenRemove();
}

} // namespace quarvel
