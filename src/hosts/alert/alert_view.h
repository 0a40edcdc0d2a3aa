// The look of an alert: a card with a title, a message and buttons, over a dimmed screen.
#pragma once

#include "engine/group.h"
#include "platform/dialogs.h"

namespace quarvel {

class AlertView : public Group {
public:
    AlertView(Stage& stage, const Alert& alert, std::function<void(int)> onButton);

private:
    // Each adds to the card below `top` and returns the new bottom.
    float addParagraph(std::string_view text, float fontSize, Color color, float top);
    float addButtons(const std::vector<std::string>& labels, float top);

    std::function<void(int)> onButton_;
    /// Its origin is the middle of its upper edge.
    Group& card_ = add<Group>();
};

} // namespace quarvel
