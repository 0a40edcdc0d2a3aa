#include "board/hud/win_banner.h"

#include "app/application.h"
#include "app/texts/language.h"
#include "app/widgets/confetti.h"
#include "app/widgets/digit_row.h"
#include "app/widgets/shadow_text.h"

#include <string>

namespace quarvel {
namespace {

constexpr Duration praiseTime = 600ms;
constexpr Duration confettiTime = 5000ms;
constexpr Duration fadeInTime = 300ms;
constexpr Duration fadeOutTime = 50ms;

std::string stageLine(Language language, int levelNumber) {
    std::string line(language::stage[language]);
    for (auto mark = line.find('#'); mark != std::string::npos; mark = line.find('#'))
        line.replace(mark, 1, std::to_string(levelNumber));
    return line;
}

} // namespace

WinBanner::WinBanner(Application& app, const PlayLayout& layout)
    : WinSequence(app.stage), app_(app), layout_(layout) {}

void WinBanner::play(const ClearedLevel& level, Callback buildNextLevel) {
    after(450ms, [this] { app_.audioModule.play(Sound::winClassic); });
    Group& lines = add<Group>();
    const float bottom = addLines(lines, level);

    const bool wasLast = level.mode == rules::Mode::dynamic && level.nextLevelNumber == lastDynamicLevel;
    const Callback goToMenu = [this] { app_.scenes.gotoScene(sceneName::menu); };
    addNextLevelButton(bottom + 10, lines, wasLast ? goToMenu : std::move(buildNextLevel));

    add<ConfettiShower>(ShowerOptions{.area = layout_.visible,
                                      .fallTimes = {4000ms, 4500ms},
                                      .duration = confettiTime,
                                      .fadeDelay = 1000ms,
                                      .fadeTime = 3000ms},
                        app_.random);
}

Text& WinBanner::addLine(Group& parent, std::string_view words, float size, float top) const {
    Text& line = parent.add<Text>(words, shadowText(size));
    line.shrinkToFit({.width = layout_.grid.width() - 20});
    line.setPosition({layout_.centerX(), top + line.height() / 2});
    return line;
}

float WinBanner::addLines(Group& lines, const ClearedLevel& level) {
    const Language language = app_.lang();
    Text& praise = addLine(lines, app_.random.pick(language::congratulate[language]), layout_.pick(40, 22),
                           layout_.boardTop() + layout_.pick(100, 30));

    Group& results = lines.add<Group>();
    const Text& caption = addLine(results, language::scoreWord[language], layout_.pick(30, 17),
                                  praise.bounds().bottom + layout_.pick(40, 30));
    auto& digits = results.add<DigitRow>(level.score, DigitStyle::big());
    digits.setPosition(
        {layout_.centerX() + 1, caption.bounds().bottom + layout_.pick(15, 5) + digits.height() / 2});
    const Text& nextLevel = addLine(results, stageLine(language, level.nextLevelNumber), layout_.pick(35, 19),
                                    digits.bounds().bottom + layout_.pick(50, 15));
    results.setAlpha(0);
    results.animate().wait(praiseTime).to({.alpha = 1}, fadeInTime);

    // The praise gets its shadow as it lands.
    const TextStyle landed = praise.style();
    TextStyle falling = landed;
    falling.shadow = colors::transparent;
    praise.setStyle(falling);
    praise.setScale(3);
    praise.setAlpha(0);
    praise.animate().to({.scale = 1, .alpha = 1}, praiseTime, ease::inCubic).call([&praise, landed] {
        praise.setStyle(landed);
    });
    return nextLevel.bounds().bottom;
}

void WinBanner::addNextLevelButton(float top, Group& lines, Callback proceed) {
    const Size size = Size{266, 60} * layout_.pick(1.0f, 0.7f);
    auto& button = add<TouchButton>(app_, "assets/img/playNextLevelBttn4.png", size);
    button.setPosition({layout_.centerX(), top + size.height / 2});
    Text& label =
        button.addLabel(language::continueText[app_.lang()],
                        shadowText(layout_.pick(24, 16), {.ink = ink::lightest}), layout_.pick(30, 20));
    button.setAlpha(0);
    button.animate().wait(confettiTime).to({.alpha = 1}, fadeInTime);

    button.onPress({.rest = untilReactivated}, [this, &button, &label, &lines, proceed = std::move(proceed)] {
        lines.animate().to({.alpha = 0}, fadeOutTime).thenRemove();
        label.animate().to({.alpha = 0}, fadeOutTime);
        button.stopAnimations();
        button.animate().to({.alpha = 0}, 2 * fadeOutTime).thenRemove();
        after(fadeOutTime, proceed);
    });
}

} // namespace quarvel
