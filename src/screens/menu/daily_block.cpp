/*
 * Stacks a heading, the row of gems and a button on a card image, all placed from the card's
 * centre. The texts start empty and are filled by updateLanguage().
 */
#include "screens/menu/daily_block.h"

#include "app/application.h"
#include "app/texts/language.h"
#include "app/widgets/shadow_text.h"

namespace quarvel {

// title_ is declared first, so addHeading() runs before the slots and the button are added and
// puts the card image beneath them.
DailyBlock::DailyBlock(Application& app, Size buttonSize)
    : Group(app.stage, Size{360, 210} * app.screen.pick(1.0f, 0.7f)), title_(addHeading(app.screen)),
      slots_(add<GemSlots>(app.screen.pick(GemSlotSizes{.slot = 50, .gem = 46, .pitch = 70},
                                           GemSlotSizes{.slot = 35, .gem = 32, .pitch = 48.6f}))),
      button_(add<TouchButton>(app, "assets/img/dailyBttn.png", buttonSize)),
      buttonLabel_(button_.addLabel("", shadowText(app.screen.pick(25, 16), {.ink = ink::light}),
                                    app.screen.pick(30, 20))) {
    slots_.addMilestones();
    const float innerBottom = height() / 2 - app.screen.pick(10, 7); // inside the card's rim
    // Midway between the slots and the rim: on a card 210 high the slots end at 25 and the inner
    // edge is at 95, so the button's centre lies at 60.
    button_.setY((slots_.bounds().bottom + innerBottom) / 2);
}

void DailyBlock::updateLanguage(Language lang) {
    title_.setText(language::dailyChallenge[lang]);
    buttonLabel_.setText(language::playText[lang]);
}

Text& DailyBlock::addHeading(const ScreenMetrics& screen) {
    add<Image>("assets/img/dailyBlock.png", size());
    const float top = -height() / 2;

    Image& divider =
        add<Image>("assets/img/divider3.png", screen.pick(Size{width() - 100, 6}, Size{width() - 70, 4}));
    divider.setY(top + screen.pick(63, 44));
    divider.setAlpha(0.7f);

    Text& title = add<Text>("", shadowText(screen.pick(26, 16), {.ink = ink::darkest}));
    title.setY(top + screen.pick(38, 27));
    title.shrinkToFit({.width = width() - screen.pick(60, 42)});
    return title;
}

} // namespace quarvel
