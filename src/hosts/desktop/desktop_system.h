// The console, the language and the clock of the user's computer.
#pragma once

#include "platform/calendar.h"
#include "platform/system.h"

namespace quarvel {

class Window;

class DesktopSystem final : public System {
public:
    /// `keepsWindow` is for a user who has asked for a window of some size: it never fills the screen.
    DesktopSystem(Window& window, bool keepsWindow) : window_(window), keepsWindow_(keepsWindow) {}

    void print(std::string_view line) override;
    std::string language() const override;
    void requestExit() override;
    void enterFullScreen() override;

private:
    Window& window_;
    bool keepsWindow_;
};

class LocalCalendar final : public Calendar {
public:
    std::chrono::seconds now() const override;
    rules::Date today() const override;
};

} // namespace quarvel
