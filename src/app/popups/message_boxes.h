// The message boxes that are open, each above the one before.
#pragma once

#include "app/popups/message.h"
#include "engine/display_object.h"

#include <vector>

namespace quarvel {

class Application;
class MessageBox;

class MessageBoxes {
public:
    explicit MessageBoxes(Application& app) : app_(app) {}

    void show(Message message);
    /// Returns whether a box was open.
    bool clearFrontmost();
    bool isAnyOpen() const { return frontmost() != nullptr; }

private:
    MessageBox* frontmost() const;

    Application& app_;
    std::vector<Ref<MessageBox>> boxes_;
};

} // namespace quarvel
