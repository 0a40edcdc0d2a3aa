// The system's own alert boxes.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace quarvel {

struct Alert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;

    /// Returns at once; the alert takes all input until a button is pressed. `onButton`, which may be
    /// empty, is then given that button's place in `buttons`, from 0.
    virtual void showAlert(Alert alert, std::function<void(int)> onButton) = 0;
};

} // namespace quarvel
