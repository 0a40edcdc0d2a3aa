/*
 * Plays the end of a cleared board: the praise falls, the score and the stage line fade in after
 * it, confetti comes down, and a button leads on. Each line is placed from the bottom edge of the
 * one before, so play has to add them in this order. play also settles what the button will do, by
 * asking hasNextLevel. A derived class can replace that answer and the way the score is written.
 */
#include "board/hud/win_banner.h"

#include "app/application.h"
#include "app/texts/language.h"
#include "app/widgets/confetti.h"
#include "app/widgets/digit_row.h"
#include "app/widgets/touch_button.h"

namespace quarvel {
namespace {

constexpr Duration confettiTime = 5000ms;
constexpr Duration fadeInTime = 300ms;
constexpr Duration fadeOutTime = 50ms;

} // namespace

WinBanner::WinBanner(Application& app, const PlayLayout& layout, const BannerButton& button)
    : WinSequence(app, layout, ink::dark), button_(button) {}

void WinBanner::play(const ClearedLevel& level, Callback buildNextLevel) {
    after(450ms, [this] { app().audioModule.play(Sound::winClassic); });
    // The button is not put in this group, because it fades more slowly than the lines and has to
    // outlast them.
    Group& lines = add<Group>();
    const float praiseBottom = addPraise(lines);
    Group& results = addAfterPraise(lines);
    const float scoreBottom = addScore(results, level.score, praiseBottom + layout().pick(40, 30));
    const Text& stageLine = addStageLine(results, level.nextLevelNumber, scoreBottom + layout().pick(50, 15));

    Callback goToMenu = [this] { app().scenes.gotoScene(sceneName::menu); };
    addNextLevelButton(stageLine.bounds().bottom + 10, lines,
                       hasNextLevel(level) ? std::move(buildNextLevel) : std::move(goToMenu));

    add<ConfettiShower>(ShowerOptions{.area = layout().visible,
                                      .fallTimes = {4000ms, 4500ms},
                                      .duration = confettiTime,
                                      .fadeDelay = 1000ms,
                                      .fadeTime = 3000ms},
                        app().random);
}

float WinBanner::addScore(Group& parent, int score, float top) const {
    const Text& caption = addLine(parent, language::scoreWord[app().lang()], layout().pick(30, 17), top);
    auto& digits = parent.add<DigitRow>(score, DigitStyle::big());
    // The row is placed by its centre, hence the half height: a caption ending at 200, a gap of 15
    // and digits 40 high give 235.
    digits.setPosition(
        {layout().centerX() + 1, caption.bounds().bottom + layout().pick(15, 5) + digits.height() / 2});
    return digits.bounds().bottom;
}

// Only the dynamic mode can run out of levels here: there, a next number equal to lastDynamicLevel
// sends the player to the menu.
bool WinBanner::hasNextLevel(const ClearedLevel& level) const {
    return level.mode != rules::Mode::dynamic || level.nextLevelNumber != lastDynamicLevel;
}

void WinBanner::addNextLevelButton(float top, Group& lines, Callback proceed) {
    const Size size = Size{266, 60} * layout().pick(1.0f, 0.7f);
    auto& button = add<TouchButton>(app(), button_.file, size);
    button.setPosition({layout().centerX(), top + size.height / 2});
    Text& label =
        button.addLabel(language::continueText[app().lang()],
                        shadowText(layout().pick(24, 16), {.ink = button_.ink}), layout().pick(30, 20));
    button.setAlpha(0);
    // The button starts to show after 5000 ms and is opaque at 5300 ms.
    button.animate().wait(confettiTime).to({.alpha = 1}, fadeInTime);

    // Nothing reactivates the button, so this runs once. It has to, since it removes the lines and
    // the button that it refers to.
    button.onPress({.rest = untilReactivated}, [this, &button, &label, &lines, proceed = std::move(proceed)] {
        lines.animate().to({.alpha = 0}, fadeOutTime).thenRemove();
        label.animate().to({.alpha = 0}, fadeOutTime);
        // Ends the wait or the fade-in, which would otherwise stand in the way of the fade-out.
        button.stopAnimations();
        button.animate().to({.alpha = 0}, 2 * fadeOutTime).thenRemove();
        // Runs at 50 ms, when the lines have faded and the button is halfway through its 100 ms.
        after(fadeOutTime, proceed);
    });
}

} // namespace quarvel
