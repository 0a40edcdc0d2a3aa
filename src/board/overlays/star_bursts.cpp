/*
 * Adds short-lived shapes to a parent group and queues each one's whole animation at once, ending
 * in its own removal. Nothing here keeps track of them, so a burst can start while another is
 * still playing.
 */
#include "board/overlays/star_bursts.h"

#include "board/curve_drawing.h"
#include "engine/image.h"
#include "engine/shapes.h"

#include <array>

namespace quarvel::popupModule {
namespace {

constexpr std::array<float, 25> dotRadii{6, 6, 6,    6, 5.5f, 5, 4.5f, 4, 4, 4, 4, 4, 4,
                                         4, 4, 3.5f, 3, 2.5f, 2, 1.5f, 1, 1, 1, 1, 1};
constexpr std::array dotColors{Color::rgb(0xD766FF), Color::rgb(0xFF477F), Color::rgb(0xFFDD00),
                               Color::rgb(0xF8FF00), Color::rgb(0x00EF6F), Color::rgb(0x00D2FF)};
constexpr Size starSize{20, 20};

} // namespace

void starFruitAnim(Group& parent, Vec2 center) {
    // The radii are indexed by path point below, so the path must not have more points than there
    // are radii; taking the count from the array ties the two together.
    const curveDrawing::Path arm = curveDrawing::calcSpiralCoord(dotRadii.size(), 10, pi / 50);
    for (std::size_t i = 0; i < arm.size(); ++i) {
        for (const float turn : {0.0f, 90.0f, 180.0f, 270.0f}) {
            Circle& dot = parent.add<Circle>(dotRadii[i], dotColors[i % dotColors.size()]);
            dot.setPosition(center + arm[i].rotated(turn));
            dot.setAlpha(0);
            // Each point waits 20 ms longer than the one before, so the light runs along the arms:
            // with 25 points the last dots appear at 480 ms and are gone at 580 ms.
            dot.animate().wait(20ms * i).set({.alpha = 1}).to({.alpha = 0}, 100ms).thenRemove();
        }
    }
}

void starDiamondAnimation(Group& parent, Vec2 center) {
    Image& glow = parent.add<Image>("assets/img/starLittleLight.png", starSize);
    glow.setPosition(center);
    glow.setScale(0.4f);
    glow.animate().to({.scale = 3}, 200ms, ease::inSine).to({.alpha = 0}, 500ms).thenRemove();

    for (int k = 0; k < 8; ++k) {
        // Eight steps of 45 degrees close the circle.
        const Vec2 direction = Vec2{0, -1}.rotated(45.0f * static_cast<float>(k));
        const Vec2 near = center + direction * 50;
        const Vec2 far = center + direction * 65;
        Image& star = parent.add<Image>("assets/img/starLittle.png", starSize);
        star.setPosition(center);
        star.setScale(0.15f);
        star.animate()
            .to({.x = near.x, .y = near.y, .scale = 1}, 500ms, ease::inSine)
            .to({.x = far.x, .y = far.y, .scale = 0.01f}, 100ms)
            .thenRemove();
    }
}

} // namespace quarvel::popupModule
