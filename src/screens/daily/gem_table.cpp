/*
 * Stacks caption, underline and gem slots at fixed distances from the plate's top, then places the
 * whole group by the screen's orientation.
 */
#include "screens/daily/gem_table.h"

#include "app/texts/language.h"
#include "app/widgets/shadow_text.h"
#include "engine/stage.h"

namespace quarvel {
namespace {

Vec2 slotsCenterInPortrait(const ScreenMetrics& screen) {
    // An inset of 34 gives a margin of 24; without an inset it is 20.
    const float bottomMargin = screen.insets.bottom == 0 ? 20 : screen.insets.bottom - 10;
    return {screen.center().x, screen.visible.bottom - bottomMargin - 40};
}

} // namespace

GemTable::GemTable(Stage& stage)
    : Group(stage, Size{391, 150} * stage.screen().pick(1.0f, 0.7f)),
      plate_(add<Image>("assets/img/gemTable.png", size())),
      slots_(add<GemSlots>(stage.screen().pick(GemSlotSizes{.slot = 70, .gem = 66, .pitch = 90},
                                               GemSlotSizes{.slot = 49, .gem = 46, .pitch = 63}))),
      caption_(add<Text>("", shadowText(stage.screen().pick(21, 13)))),
      underline_(add<Image>("assets/img/verticalBorde.png", Size{2, 100})) {
    const ScreenMetrics& screen = stage.screen();
    const float top = plate_.bounds().top;
    caption_.setY(top + screen.pick(28, 20));
    caption_.shrinkToFit({.width = width() - screen.pick(25, 12), .step = 1});
    underline_.setY(top + screen.pick(47, 33));
    // After the quarter turn the image's height runs across the screen, so setHeight in
    // updateLanguage sets the line's length.
    underline_.setRotation(90);
    slots_.setY(top + screen.pick(93, 65));
    // Subtracting the slots' own offset puts the slots, not the group's centre, on the portrait
    // point; they must be placed first.
    setPosition(screen.pick(slotsCenterInPortrait(screen) - slots_.position(),
                            screen.center() + Vec2{screen.visible.width() / 4, 0}));
}

void GemTable::updateLanguage(Language lang) {
    caption_.setText(language::gemsWon[lang]);
    underline_.setHeight(caption_.width());
}

} // namespace quarvel
