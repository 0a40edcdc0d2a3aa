// What lies on the bottom bar: the item buttons, or in their place the instructions for a bomb or a swap.
#pragma once

#include "app/texts/localized.h"
#include "board/hud/item_button.h"
#include "board/play/level_rules.h"

#include <vector>

namespace quarvel {

/// Lies at the origin.
class ItemBar : public Group {
public:
    ItemBar(Application& app, const PlayLayout& layout, ItemSupply supply);

    ItemButton& button(Item item) const { return *buttons_[static_cast<std::size_t>(item)]; }
    /// Puts a bomb or a swap away unused.
    TouchButton& closeBarBttn() const { return closeBarBttn_; }

    /// Shows the mode's buttons, each ready to be pressed.
    void arrange(rules::Mode mode);
    void updateLanguage(Language language);
    /// Brings the badges up to the player's inventory.
    void showCounts();

    /// The bomb or the swap, while its mode is on.
    std::optional<Item> tool() const { return tool_; }
    void enterToolMode(Item tool);
    void leaveToolMode();
    /// Leaves it without a fade.
    void hideSwapBombModes();

private:
    void dropTool();
    /// Returns the chain that fades `to` in.
    static Animation fadeOver(Group& from, Group& to);

    Application& app_;
    const PlayLayout& layout_;
    ItemSupply supply_;
    Group& myCalendar_;
    Group& buttonBar_;
    Group& toolBar_;
    Text& instructions_;
    TouchButton& closeBarBttn_;
    std::vector<ItemButton*> buttons_;
    std::optional<Item> tool_;
};

} // namespace quarvel
