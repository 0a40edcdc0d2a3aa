/*
 * Lays out a plate with the goal's picture, a ring behind it and a number, then swaps the pictures
 * per mode and keeps the number in count_, so that countDown() needs no look at the board.
 */
#include "board/hud/goal_counter.h"

#include "app/widgets/shadow_text.h"
#include "app/widgets/trophies.h"

namespace quarvel {
namespace {

Size scaled(Size size, const PlayLayout& layout) {
    return size * layout.pick(1.0f, 0.6f);
}

} // namespace

GoalCounter::GoalCounter(Stage& stage, const PlayLayout& layout, const GoalPlate& plate, float left,
                         float right)
    : Group(stage), plate_(add<Image>(plate.file, scaled(plate.size, layout))),
      myGemBorder_(add<Image>(gemRingFile(1), scaled({46, 46}, layout))),
      myGem_(add<Image>(gemFile(1), scaled({40, 40}, layout))),
      countText_(add<Text>("0", shadowText(layout.pick(27, 16), {.ink = ink::plainLight}))) {
    const float y = layout.topBar.center().y;
    const float restingX = left + 22 + plate_.width() / 2;
    // The plate rests 22 from the left limit if it fits and is centred otherwise: with limits 100
    // and 230 and a width of 120 it would end at 242, so its centre goes to 165.
    const bool fits = restingX + plate_.width() / 2 <= right;
    plate_.setPosition({fits ? restingX : (left + right) / 2, y});
    plate_.setAlpha(0.7f);

    // Measured from the plate's bounds, so the plate must have its place first.
    myGem_.setPosition({plate_.bounds().left + layout.pick(plate.inset, 16.0f) + myGem_.width() / 2, y});
    myGemBorder_.setPosition(myGem_.position());
    countText_.place(anchor::left, {myGem_.bounds().right + 10, y});
}

void GoalCounter::show(const GoalArt& art) {
    setVisible(!art.counter.empty());
    // An empty name hides the picture and is never set as its file.
    if (isVisible())
        myGem_.setFile(art.counter);
    myGemBorder_.setVisible(!art.ring.empty());
    if (myGemBorder_.isVisible())
        myGemBorder_.setFile(art.ring);
}

void GoalCounter::setCount(int count) {
    count_ = count;
    countText_.setText(std::to_string(count));
}

} // namespace quarvel
