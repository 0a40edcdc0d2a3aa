// A modal box with a title, a text and a row of text buttons.
#pragma once

#include "app/popups/message.h"
#include "engine/group.h"
#include "engine/text.h"

namespace quarvel {

class Application;

/// Scenes open one through `myModule.muestraPopup`. It removes itself.
class MessageBox final : public Group {
public:
    MessageBox(Application& app, Message message);

    /// Closes it without pressing a button.
    void dismiss() { close(onCleared_); }

private:
    Text& addText(std::string_view text, Align align, float wrapWidth = 0);
    /// Lays the buttons out leftwards from `topRight` and returns the height of their row.
    float addButtons(std::vector<MessageButton> buttons, Vec2 topRight);
    void addTouchArea(const Text& label, Callback action);
    void close(const Callback& action);

    Application& app_;
    /// Of all lengths.
    float scale_;
    Callback onCleared_;
    bool isClosing_ = false;
};

} // namespace quarvel
