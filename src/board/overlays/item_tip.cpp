/*
 * Darkens the screen around three cells in a row, sets off the pair to be tapped from the rest,
 * and lets a hand tap its two cells in turn. The constructor works out every place from the first
 * cell and the cell size. The lit part covers three cells for either kind of tip, while the
 * touchable part ends at the partner. The words depend on the subject and, unless it is a locked
 * tile, on the mode.
 */
#include "board/overlays/item_tip.h"

#include "app/application.h"
#include "app/texts/tutorialmodule.h"
#include "app/widgets/hand_pointer.h"
#include "app/widgets/shadow_text.h"
#include "engine/shapes.h"

namespace quarvel {
namespace {

constexpr Ink titleInk{Color::rgb(0xF0F032)};

TitledText wordsFor(const Application& app, TipSubject subject) {
    const Language lang = app.lang();
    // Tested before the mode, because this tip reads the same in every mode.
    if (subject == TipSubject::lockedTile)
        return tutorialmodule::tipHidden[lang];
    if (app.myModule.mode == rules::Mode::daily)
        return {tutorialmodule::titleTipGems3[lang], tutorialmodule::tipsGems3[lang]};
    return {tutorialmodule::titleTipGems2[lang], tutorialmodule::tipsGems2[lang]};
}

} // namespace

ItemTip::ItemTip(Application& app, TipSubject subject, Vec2 firstCell, float cellSize) : Group(app.stage) {
    const Vec2 step{cellSize + padd, 0};
    // The partner of a locked tile is the next cell; otherwise it is the one after that, with a
    // cell between them.
    const Vec2 partner = firstCell + step * (subject == TipSubject::lockedTile ? 1 : 2);
    const auto cellsUpTo = [&](Vec2 lastCell) {
        return Rect::around(firstCell, Size::square(cellSize))
            .united(Rect::around(lastCell, Size::square(cellSize)));
    };
    const Rect lit = cellsUpTo(firstCell + step * 2);
    addDarkness(lit.grown(padd), cellsUpTo(partner));
    addTexts(app, subject, lit);

    // Puts the hand under the cell: for a size of 40 it points 41 below the centre, 21 past the
    // lower edge.
    const Vec2 below{0, 0.9f * cellSize + 5};
    add<HandPointer>().tapInTurn(firstCell + below, partner + below);
}

void ItemTip::addDarkness(const Rect& lit, const Rect& touchable) {
    const Rect& screen = stage().screen().visible;
    auto& canvas = add<Snapshot>(screen.size());
    canvas.setPosition(screen.center());
    // Judged by where the touch began, so a finger that slides into the pair from outside gets the
    // same answer as before.
    canvas.onTouch([touchable](const Touch& touch) { return !touchable.contains(touch.start); });
    canvas.add<Rectangle>(screen.grown(1).size(), colors::black.withAlpha(0.75f));

    // Added after the black rectangle and to the same canvas, because it cuts its shape out of
    // what is already drawn there.
    auto& hole = canvas.add<RoundedRectangle>(lit.size(), 3.0f);
    // Places in the canvas count from its centre: a lit centre at 100 on a screen centred at 160
    // becomes -60.
    hole.setPosition(lit.center() - screen.center());
    hole.setBlendMode(BlendMode::cutOut);
}

void ItemTip::addTexts(const Application& app, TipSubject subject, const Rect& lit) {
    const ScreenMetrics& screen = app.screen;
    const TitledText words = wordsFor(app, subject);
    const float wrapWidth = 0.8f * screen.visible.width();
    // The text is centred in the space below the lit cells and the title in the space above, both
    // within the safe area.
    add<Text>(words.text, shadowText(screen.pick(25, 18), {.ink = ink::plainLight, .wrapWidth = wrapWidth}))
        .setPosition({screen.center().x, (lit.bottom + screen.safe.bottom) / 2});
    add<Text>(words.title, shadowText(screen.pick(32, 18), {.ink = titleInk, .wrapWidth = wrapWidth}))
        .setPosition({screen.center().x, (screen.safe.top + lit.top) / 2});
}

// The tip becomes a child of the layer and does not end by itself; the reference lets the caller
// take it down.
ItemTip& showItemTips(Application& app, Group& layer, TipSubject subject, Vec2 firstCell, float cellSize) {
    return layer.add<ItemTip>(app, subject, firstCell, cellSize);
}

} // namespace quarvel
