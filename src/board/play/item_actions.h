// What the buttons of the item bar do.
#pragma once

#include "board/play/item_rules.h"
#include "board/play/move_playback.h"

namespace quarvel {

/// Takes over the item bar's buttons, so it must live as long as they do.
class ItemActions {
public:
    ItemActions(const PlayContext& play, const ItemRules& itemRules, MovePlayback& playback,
                MoveSearch& search);

private:
    bool accepts(Item item) const;
    void use(Item item);

    void toggleGuide();
    void askToAdd();
    void addNumbers();
    void cancelAdd();
    void askForHint();
    void takeTool(Item tool);
    void putToolAway();

    int& countOf(Item item) const;
    bool areFree() const { return play_.state.level.levelRules().itemSupply == ItemSupply::free; }
    bool isUsable(Item item) const;
    void offerRefill(Item item);
    ItemButton& button(Item item) const { return play_.screen.itemBar.button(item); }
    /// Keeps the button looking pressed for a while after its release.
    void keepPressed(Item item, Duration duration);
    void reactivate(Item item, Duration delay);

    PlayContext play_;
    const ItemRules& rules_;
    MovePlayback& playback_;
    MoveSearch& search_;
};

} // namespace quarvel
