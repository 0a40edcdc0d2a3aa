/*
 * Keeps two groups in the same place, the item buttons and the tool instructions, and fades
 * between them by their alpha. tool_ says whether a bomb or swap mode is on: enterToolMode() sets
 * it, and dropTool() clears it for both ways of leaving. The buttons' places come from the
 * layout's row for the mode, their counts from the player's inventory.
 */
#include "board/hud/item_bar.h"

#include "app/application.h"
#include "app/sheets.h"
#include "app/texts/language.h"
#include "app/widgets/shadow_text.h"

#include <utility>

namespace quarvel {
namespace {

TextStyle instructionStyle(const PlayLayout& layout) {
    return shadowText(
        layout.pick(24, 18),
        {.ink = ink::light, .align = Align::left, .wrapWidth = 0.8f * (layout.area.width() - 120)});
}

} // namespace

ItemBar::ItemBar(Application& app, const PlayLayout& layout, ItemSupply supply)
    : Group(app.stage), app_(app), layout_(layout), supply_(supply), myCalendar_(add<Group>()),
      buttonBar_(add<Group>()), toolBar_(add<Group>()),
      instructions_(toolBar_.add<Text>("", instructionStyle(layout))),
      closeBarBttn_(toolBar_.add<TouchButton>(app, globalSheet, GlobalFrame::closeItemBar,
                                              Size::square(layout.pick(50, 35)))) {
    if (const std::optional<Rect>& place = layout.calendar)
        myCalendar_.add<Image>("assets/img/calendarito.png", place->size()).setPosition(place->center());
    // button() uses an item's value as the index into this list, so allItems has to name the items
    // in the order of their values.
    for (const Item item : allItems)
        buttons_.push_back(&buttonBar_.add<ItemButton>(app, item));

    const float y = layout.bottomBar.center().y;
    const float inset = 2 * layout.margin;
    toolBar_.setAlpha(0);
    instructions_.place(anchor::left, {layout.area.left + inset, y});
    instructions_.shrinkToFit({.height = 0.9f * layout.bottomBar.height()});
    closeBarBttn_.setPosition({layout.area.right - inset - closeBarBttn_.width() / 2, y});
}

void ItemBar::arrange(rules::Mode mode) {
    myCalendar_.setVisible(mode == rules::Mode::daily);
    const ItemRow& row = layout_.items[mode];
    for (const Item item : allItems) {
        // An item without a place in this mode is hidden; the 0 that stands in for its x is then
        // never seen.
        const std::optional<float> x = row.x[static_cast<std::size_t>(item)];
        ItemButton& itemButton = button(item);
        itemButton.setVisible(x.has_value());
        itemButton.arrange({x.value_or(0), layout_.bottomBar.center().y}, row.buttonSize, layout_);
        itemButton.setPressed(false);
        // A pressed item button rests until it is reactivated, so a new board has to do that for
        // each.
        itemButton.setActive(true);
    }
}

void ItemBar::updateLanguage(Language language) {
    // With no tool in use this sets the swap text, which stays out of sight until enterToolMode()
    // words it again.
    instructions_.setText(tool_ == Item::bomb ? language::bombDesc[language] : language::swapDesc[language]);
}

void ItemBar::showCounts() {
    const SceneVariables& inventory = app_.sceneVariables;
    const bool areFree = supply_ == ItemSupply::free;
    button(Item::add).setCount(inventory.adds);
    button(Item::add).setGrayscale(inventory.adds <= 0);
    button(Item::hints).setCount(areFree ? std::nullopt : std::optional(inventory.hints));

    // Where no video can refill them, used-up tools are out of service until the next board.
    const auto showTool = [&](Item tool, int count) {
        // With a free supply, 0 bombs give a gray button without a badge. Otherwise the button
        // keeps its colour and setCount(0) puts the refill sign on it.
        const bool isSpent = areFree && count <= 0;
        button(tool).setCount(isSpent ? std::nullopt : std::optional(count));
        button(tool).setGrayscale(isSpent);
    };
    showTool(Item::bomb, inventory.bombs);
    showTool(Item::swap, inventory.swaps);
}

void ItemBar::enterToolMode(Item tool) {
    // Set before updateLanguage(), which picks the instructions by it.
    tool_ = tool;
    button(tool).setPressed(true);
    updateLanguage(app_.lang());
    // The close button takes no press until the instructions have fully faded in.
    closeBarBttn_.setActive(false);
    fadeOver(buttonBar_, toolBar_).call([this] { closeBarBttn_.setActive(true); });
}

void ItemBar::leaveToolMode() {
    // Without a tool the buttons are already showing, and a fade would only make them flicker.
    if (!tool_)
        return;
    dropTool();
    fadeOver(toolBar_, buttonBar_);
}

void ItemBar::hideSwapBombModes() {
    if (tool_)
        dropTool();
    // Done even when no tool is in use, because the fade back to the buttons may still be running.
    // It is stopped before the alpha is set, or it would go on changing it.
    toolBar_.stopAnimations();
    toolBar_.setAlpha(0);
    buttonBar_.stopAnimations();
    buttonBar_.setAlpha(1);
}

void ItemBar::dropTool() {
    // Needs a tool to be set, which both callers check. It empties tool_ and uses the old value to
    // find the button, which has rested since its press.
    ItemButton& toolButton = button(*std::exchange(tool_, std::nullopt));
    toolButton.setPressed(false);
    toolButton.setActive(true);
    closeBarBttn_.setActive(false);
}

Animation ItemBar::fadeOver(Group& from, Group& to) {
    constexpr Duration fadeTime = 100ms;
    from.stopAnimations();
    to.stopAnimations();
    from.animate().to({.alpha = 0}, fadeTime);
    // The waiting time equals the first fade, so one group is gone before the other appears;
    // together they take 200 ms.
    return to.animate().wait(fadeTime).to({.alpha = 1}, fadeTime);
}

} // namespace quarvel
