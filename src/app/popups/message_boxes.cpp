/*
 * Keeps the boxes in the order of opening, so the last live reference is the frontmost box.
 */
#include "app/popups/message_boxes.h"

#include "app/application.h"
#include "app/popups/message_box.h"

#include <utility>

namespace quarvel {

void MessageBoxes::show(Message message) {
    std::erase_if(boxes_, [](const Ref<MessageBox>& box) { return !box; });
    boxes_.emplace_back(app_.stage.root().add<MessageBox>(app_, std::move(message)));
}

bool MessageBoxes::clearFrontmost() {
    MessageBox* box = frontmost();
    // A box in its closing delay still counts as open here, though `dismiss` then does nothing.
    if (box)
        box->dismiss();
    return box != nullptr;
}

MessageBox* MessageBoxes::frontmost() const {
    for (auto box = boxes_.rbegin(); box != boxes_.rend(); ++box) {
        // Boxes remove themselves, and their empty references stay until the next `show`.
        if (*box)
            return box->get();
    }
    return nullptr;
}

} // namespace quarvel
