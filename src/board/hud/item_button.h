// One button of the item bar, with the badge that counts its uses.
#pragma once

#include "app/widgets/touch_button.h"
#include "board/play_layout.h"

namespace quarvel {

class ItemButton : public TouchButton {
public:
    ItemButton(Application& app, Item item);

    /// `action` runs at the release. It finds the button inactive, and has to make it active again.
    void onUse(std::function<bool()> accepts, Callback action);

    void arrange(Vec2 center, float side, const PlayLayout& layout);
    /// Shows the frame for "pressed" or "on".
    void setPressed(bool isPressed);
    /// Shows the count on the badge, or no badge at all.
    void setCount(std::optional<int> count);

private:
    Item item_;
    /// The badge.
    Image& myItems_;
};

} // namespace quarvel
