/*
 * Builds the display from the rectangles of the layout, once, in the constructor. The helpers
 * called there hand back the few objects that change later, and these are kept as references.
 * After that only the score texts and the cup's animation are touched.
 */
#include "minigames/game_2048/hud_2048.h"

#include "app/application.h"
#include "app/texts/minimodule.h"
#include "app/widgets/shadow_text.h"
#include "app/widgets/trophies.h"
#include "minigames/game_2048/grid_view.h"

namespace quarvel {

// The member initialisers already add children to the group, which works because the base class is
// built before them. The button is laid out against the rectangle that spans both score boxes, so
// it is as wide as the two and the gap between them.
Hud2048::Hud2048(Application& app, const Layout2048& layout, Callback onNewGame)
    : Group(app.stage), cup_(addGoal(layout.boardFrame)), score_(addBox("SCORE", layout.scoreBox)),
      bestScore_(addBox("BEST", layout.bestBox)) {
    addNewGameButton(app, layout.scoreBox.united(layout.bestBox), std::move(onNewGame));
}

void Hud2048::showScores(int score, int bestScore) {
    score_.setText(std::to_string(score));
    bestScore_.setText(std::to_string(bestScore));
}

Sprite& Hud2048::addGoal(const Rect& boardFrame) {
    // From the frame's top left corner to the middle of the cell's left edge. The cell is 55 high,
    // so its lower edge ends 47.5 - 27.5 = 20 above the frame.
    constexpr Vec2 fromFrameCorner{20, -47.5f};
    constexpr float cupGap = 10;
    Image& cell = add<Image>("assets/img/cell2048.png", Size::square(55));
    cell.place(anchor::left, boardFrame.topLeft() + fromFrameCorner);
    add<Image>(tiles2048Sheet, frameOfTile(rules::goalTile), Size::square(50))
        .setPosition(cell.bounds().center());

    auto& cup = add<Sprite>(starsSheet, copita, Size::square(35));
    // Anchored by its left edge on the cell's centre line, which keeps the gap the same whatever
    // the cup's size.
    cup.place(anchor::left, {cell.bounds().right + cupGap, cell.y()});
    return cup;
}

Text& Hud2048::addBox(std::string_view title, const Rect& box) {
    constexpr float valueMargin = 16;
    Image& back = add<Image>("assets/img/backScore2048.png", box.size());
    back.setPosition(box.center());
    back.setAlpha(0.8f);

    // Each line is drawn a little towards the middle of the box, clear of its rim.
    const Vec2 toLine{0, box.height() / 4 - 2.5f};
    // For a box 70 high the offset is 70 / 4 - 2.5 = 15: the title sits 15 above the centre and
    // the value 15 below it.
    add<Text>(title, shadowText(20, {.ink = ink::plainLight})).setPosition(box.center() - toLine);
    // Empty until showScores is first called.
    Text& value = add<Text>("", shadowText(24, {.ink = ink::plainLight}));
    value.setPosition(box.center() + toLine);
    value.shrinkToFit({.width = box.width() - valueMargin});
    return value;
}

void Hud2048::addNewGameButton(Application& app, const Rect& boxes, Callback action) {
    constexpr float gap = 20;
    constexpr float height = 60;
    constexpr float labelMargin = 30;
    auto& button = add<TouchButton>(app, "assets/img/playNextLevelBttn.png", Size{boxes.width(), height});
    // Positions are centres, hence the half height: the button's top edge lies 20 below the boxes.
    button.setPosition({boxes.center().x, boxes.bottom + gap + height / 2});
    button.addLabel(minimodule::dosMil48[app.lang()].newGame, shadowText(20, {.ink = ink::darkest}),
                    labelMargin);
    button.onPress({.pressSound = std::nullopt, .releaseSound = Sound::tapBttn1, .rest = 1000ms},
                   std::move(action));
}

} // namespace quarvel
