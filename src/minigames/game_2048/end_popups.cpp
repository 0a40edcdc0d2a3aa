/*
 * Builds the popups that end a game of 2048, for a win and for a loss. Their shared base fades
 * them in, places the one button and fades them out on request. Texts and button sit on an inner
 * page that uses the screen's coordinates, while the popup around it scales about the screen's
 * centre. Pressing the button only runs the owner's action, which has to call dismiss() and remove
 * the popup afterwards.
 */
#include "minigames/game_2048/end_popups.h"

#include "app/application.h"
#include "app/texts/minimodule.h"
#include "app/widgets/shadow_text.h"
#include "minigames/game_2048/stopwatch.h"

namespace quarvel {
namespace {

constexpr float titleSize = 45;
constexpr float lineSize = 25;

// The search resumes behind the inserted text, so a replacement that contains `from` is not
// replaced again: "x" to "xx" turns "axb" into "axxb" and stops. `from` must not be empty, since
// an empty text is found everywhere.
std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string winStatistics(Language language, const WinPopup2048::Result& result) {
    const std::string withMoves = replaceAll(std::string(minimodule::dosMil48[language].winStatistics),
                                             minimodule::movesPlaceholder, std::to_string(result.moves));
    return replaceAll(withMoves, minimodule::timePlaceholder, formatPlayTime(result.playTime));
}

std::string_view gameOverTitle(Language language) {
    // English has a title of its own here, and the other languages take theirs from the table.
    return language == Language::english ? Phrase{"Game Over!"} : minimodule::jump[language];
}

} // namespace

EndPopup::EndPopup(Application& app, const Layout2048& layout)
    : Group(app.stage), app_(app), layout_(layout) {
    setPosition(layout.screen.center());
    // Undoes the group's offset. With the centre at (320, 480), the page lies at (-320, -480), so
    // a child placed at (320, 480) lands on the origin that the group scales about.
    page_.setPosition(layout.screen.center() * -1);
    setScale(0.9f);
    setAlpha(0);
    // Kept so that the button can refuse presses until the popup has fully appeared, after 550 ms.
    appearing_ = animate().wait(50ms).to({.scale = 1, .alpha = 1}, 500ms, ease::outBack);
}

void EndPopup::dismiss(Callback onGone) {
    // Calls `onGone` after 320 ms. The popup is then invisible but still there.
    animate().wait(20ms).to({.scale = 0.95f, .alpha = 0}, 300ms, ease::inBack).call(std::move(onGone));
}

void EndPopup::addButton(std::string_view label, float labelSize, Callback action) {
    /// Of the way from the board frame to the safe bottom.
    constexpr float drop = 0.3f;
    constexpr float labelMargin = 50;
    const Rect& frame = layout_.boardFrame;
    auto& button = page_.add<TouchButton>(app_, "assets/img/playNextLevelBttn4.png", Size{340, 64});
    // With the board ending at 800 and the safe area at 1000, the button is centred at 860.
    button.setPosition({frame.center().x, std::lerp(frame.bottom, layout_.screen.safe.bottom, drop)});
    button.addLabel(label, shadowText(labelSize, {.ink = ink::lightest}), labelMargin);
    // Resting until reactivated keeps a second tap during the fade-out from running the action
    // twice.
    button.onPress({.pressSound = std::nullopt,
                    .releaseSound = Sound::tapBttn1,
                    .rest = untilReactivated,
                    .accepts = [this] { return !appearing_.isRunning(); }},
                   std::move(action));
}

Vec2 EndPopup::titleCenter() const {
    return {layout_.screen.center().x, (layout_.screen.safe.top + layout_.boardFrame.top) / 2};
}

WinPopup2048::WinPopup2048(Application& app, const Layout2048& layout, const Result& result,
                           Callback onButton)
    : EndPopup(app, layout) {
    constexpr float gap = 20;
    const minimodule::Texts2048& texts = minimodule::dosMil48[app.lang()];
    const Lettering wrapped{.wrapWidth = 0.8f * layout.screen.safe.width()};
    Text& title = page_.add<Text>(texts.winTitle, shadowText(titleSize, wrapped));
    Text& statistics = page_.add<Text>(winStatistics(app.lang(), result), shadowText(lineSize, wrapped));

    // Centres the two texts as one block. Heights of 90 and 60 with the gap of 20 make 170, so the
    // title starts 85 above the centre and the statistics end 85 below it.
    const Vec2 halfOfBoth{0, (title.height() + gap + statistics.height()) / 2};
    title.place(anchor::top, titleCenter() - halfOfBoth);
    statistics.place(anchor::bottom, titleCenter() + halfOfBoth);
    addButton(texts.newGame, 23, std::move(onButton));
}

GameOverPopup2048::GameOverPopup2048(Application& app, const Layout2048& layout, int score, Callback onButton)
    : EndPopup(app, layout), title_(page_.add<Text>(gameOverTitle(app.lang()), shadowText(titleSize))) {
    constexpr float titleMargin = 20;
    constexpr float scoreLift = 10;
    // The title needs its final size and place before the score is added, because the score is
    // placed by the title's bounds: between a title ending at 150 and a board starting at 250, it
    // goes to 190.
    title_.shrinkToFit({.width = layout.screen.safe.width() - titleMargin});
    title_.setPosition(titleCenter());
    page_.add<Text>("Score: " + std::to_string(score), shadowText(lineSize))
        .setPosition({title_.x(), (title_.bounds().bottom + layout.boardFrame.top) / 2 - scoreLift});
    addButton(minimodule::tryAgain[app.lang()], 25, std::move(onButton));
}

} // namespace quarvel
