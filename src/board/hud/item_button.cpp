/*
 * A touch button with a count badge in its corner, where picture and badge both change by choosing
 * frames of a sheet. ItemBar places it, sets its count and reactivates it after use, while onUse()
 * supplies the action.
 */
#include "board/hud/item_button.h"

#include "app/sheets.h"

namespace quarvel {
namespace {

/// The frame of the pressed button follows it.
int normalFrame(Item item) {
    // Indexed by the item's value, so the order here has to follow that of Item.
    constexpr std::array<int, allItems.size()> frames{ItemFrame::diagonals, ItemFrame::add, ItemFrame::hint,
                                                      ItemFrame::bomb, ItemFrame::swap};
    return frames[static_cast<std::size_t>(item)];
}

} // namespace

ItemButton::ItemButton(Application& app, Item item)
    : TouchButton(app, bttnsSheet, normalFrame(item), {}), item_(item),
      myItems_(add<Image>(hintsSheet, CounterFrame::refill, Size{})) {
    setCount(std::nullopt);
}

void ItemButton::onUse(std::function<bool()> accepts, Callback action) {
    // After a press the button stays at rest until setActive(true) is called, so an action that
    // leaves the item usable has to see to that.
    ButtonOptions options{.pressSound = Sound::tapCell,
                          .exposure = 0,
                          .delay = 0ms,
                          .rest = untilReactivated,
                          .accepts = std::move(accepts)};
    // The guide's button shows whether the guide is on, also while it is held.
    if (item_ != Item::diagonals)
        options.onLight = [this](bool isLit) { setPressed(isLit); };
    onPress(std::move(options), std::move(action));
}

void ItemButton::arrange(Vec2 center, float side, const PlayLayout& layout) {
    setPosition(center);
    setSize(Size::square(side));
    face().setSize(size());
    myItems_.setSize(Size::square(layout.pick(30, 17)));
    // Relative to the button's centre: a side of 60 with an offset of 8 puts the badge at 22 to
    // the right, and 13.8 plus the lift above.
    myItems_.setPosition({side / 2 - layout.pick(8, 0), -0.23f * side - layout.badgeLift});
}

void ItemButton::setPressed(bool isPressed) {
    face().setFrame(normalFrame(item_) + (isPressed ? 1 : 0));
}

void ItemButton::setCount(std::optional<int> count) {
    myItems_.setVisible(count.has_value());
    if (!count)
        return;
    const int noneLeft = item_ == Item::add ? CounterFrame::zero : CounterFrame::refill;
    // Counts beyond the highest frame show that frame. At 0 or below, the add button shows a zero
    // and the other items the refill sign.
    myItems_.setFrame(*count > 0 ? std::min<int>(*count, CounterFrame::highestCount) : noneLeft);
}

} // namespace quarvel
