/*
 * Puts a popup together from the back to the front, slides it in as a whole and then sets off
 * sparkles on its ribbon. The helpers hand on rectangles: the button is placed between the lower
 * edges of the plate and the panel, and the bursts are placed by the ribbon. The continue button
 * stays inactive until the slide has ended. Its press leaves the popup and opens the daily scene.
 */
#include "board/overlays/daily_results.h"

#include "app/application.h"
#include "app/texts/language.h"
#include "app/widgets/digit_row.h"
#include "app/widgets/shadow_text.h"
#include "app/widgets/touch_button.h"
#include "app/widgets/trophies.h"
#include "engine/particle_emitter.h"

namespace quarvel {
namespace {

constexpr Size ribbonSize{522, 141};

constexpr EmitterOptions starBurst{.texture = "assets/img/starLittle.png",
                                   .duration = 80ms,
                                   .particleCount = 40,
                                   .particleLife = 600ms,
                                   .angle = {0, 360},
                                   .speed = {160, 20},
                                   .startSize = {15, 15},
                                   .endSize = {1},
                                   .startRotation = {0, 360},
                                   .startColor = colors::white,
                                   .endColor = colors::white.withAlpha(0),
                                   .blend = BlendMode::additive};

// The height is chosen first and the width follows from the ratio. The first choice is 380 wide
// and about 398 high; the second, on a screen 600 high, is 550 high and about 525 wide.
Rect panelOn(const ScreenMetrics& screen) {
    constexpr float widthToHeight = 0.95518f;
    const float height = screen.pick(380 / widthToHeight, screen.visible.height() - 50);
    return Rect::around(screen.center(), {height * widthToHeight, height});
}

} // namespace

// The distance that takes the popup just past the screen's edge, counting the ribbon that stands
// half its height above the panel. With heights of 800, 398 and 141 it is 670.5: the ribbon's top,
// 269.5 above the centre, would lie 401 below it, 1 past the edge.
DailyResults::DailyResults(Application& app, int gem, int count)
    : ResultOverlay(app, 0.01f,
                    (app.screen.visible.height() + panelOn(app.screen).height() + ribbonSize.height) / 2 +
                        1) {
    const Rect panel = panelOn(app.screen);
    popup().add<Image>("assets/img/popup1.png", panel.size()).setPosition(panel.center());
    const Rect plate = addPlate(gem, count);
    TouchButton& button = addContinueButton((plate.bottom + panel.bottom) / 2 - 3);
    const Rect ribbon = addRibbon(panel);

    // Keeps a press from leaving the popup while it is still sliding in.
    button.setActive(false);
    dimLayer().animate().to({.alpha = 0.85f}, 400ms, ease::inQuad);
    // The ribbon is captured by value, because the local is gone by the time the slide ends.
    slideIn(ease::outBack).call([this, &button, ribbon] {
        button.setActive(true);
        celebrate(ribbon);
    });
}

Rect DailyResults::addPlate(int gem, int count) {
    constexpr float gemSize = 100;
    constexpr float gap = 15;
    const ScreenMetrics& screen = app().screen;
    const Vec2 center = screen.center() - Vec2{0, screen.pick(40, 25)};
    Image& plate = popup().add<Image>("assets/img/popupDaily2.png", Size{224, 224});
    plate.setPosition(center);

    auto& digits = popup().add<DigitRow>(count, DigitStyle::big(screen.pick(1.0f, 0.9f)));
    // Gem, gap and digits are centred as one column. With digits 45 high, the gem spans -80 to 20
    // around the centre and the digits 35 to 80, which leaves the gap of 15.
    digits.setPosition(center + Vec2{0, (gemSize + gap) / 2});
    const Vec2 gemPlace = center - Vec2{0, (digits.height() + gap) / 2};
    popup().add<Image>(gemRingFile(gem), Size::square(gemSize + 6)).setPosition(gemPlace);
    popup().add<Image>(gemFile(gem), Size::square(gemSize)).setPosition(gemPlace);
    return plate.bounds();
}

Rect DailyResults::addRibbon(const Rect& panel) {
    // The ribbon is centred on the panel's upper edge, but pushed down where it would leave the
    // screen: with the screen's top at 0 and the panel's at 25, its centre goes to 70.5.
    const Vec2 center{panel.center().x,
                      std::max(panel.top, app().screen.visible.top + ribbonSize.height / 2)};
    popup().add<Image>("assets/img/ribbon.png", ribbonSize).setPosition(center);
    // The file is chosen by the number of the language, so the pictures have to be numbered in the
    // order of the enum.
    const std::string title = "assets/img/youDidIt" + std::to_string(static_cast<int>(app().lang())) + ".png";
    popup().add<Image>(title, Size{320, 68}).setPosition(center - Vec2{0, 0.13f * ribbonSize.height});
    return Rect::around(center, ribbonSize);
}

TouchButton& DailyResults::addContinueButton(float y) {
    const ScreenMetrics& screen = app().screen;
    auto& button = popup().add<TouchButton>(app(), globalSheet, GlobalFrame::wideButton,
                                            Size{260, 70} * screen.pick(1.0f, 0.85f));
    button.setPosition({screen.center().x, y});
    button.addLabel(language::continueText[app().lang()], shadowText(screen.pick(23, 18)), 30);
    // The button rests for good after one press, so the scene is not requested twice.
    button.onPress({.exposure = 0.2f, .rest = untilReactivated}, [this] {
        app().myModule.siteAPI.loadInterstitial();
        leave();
        app().scenes.gotoScene(sceneName::dailyScene);
    });
    return button;
}

// Three bursts, at 0, 350 and 800 ms: left and a little up, right, then low in the middle. The
// later ones capture the centre by value, since they run after this method has returned.
void DailyResults::celebrate(const Rect& ribbon) {
    const Vec2 center = ribbon.center();
    app().audioModule.play(Sound::winDaily2);
    burstAt(center - Vec2{ribbon.width() / 4, 0.2f * ribbon.height()});
    after(350ms, [=, this] { burstAt(center + Vec2{ribbon.width() / 4, 0}); });
    after(800ms, [=, this] { burstAt(center + Vec2{0, ribbon.height() / 4}); });
}

// In the popup, so that the sparkles fade out with it when it is left, and are gone once it has gone.
void DailyResults::burstAt(Vec2 place) {
    popup().add<ParticleEmitter>(starBurst, app().random).setPosition(place);
}

} // namespace quarvel
