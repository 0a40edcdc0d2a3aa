// The words above the grid and the button below it that end a game of 2048.
#pragma once

#include "app/widgets/touch_button.h"
#include "minigames/game_2048/layout_2048.h"

#include <chrono>

namespace quarvel {

/// Appears by itself, and its button works once it has. It scales about the centre of the screen.
class EndPopup : public Group {
public:
    /// Fades it out.
    void dismiss(Callback onGone);

protected:
    EndPopup(Application& app, const Layout2048& layout);

    void addButton(std::string_view label, float labelSize, Callback action);
    /// Midway between the safe top and the board frame.
    Vec2 titleCenter() const;

    /// Takes children in the scene's coordinates.
    Group& page_ = add<Group>();

private:
    Application& app_;
    Layout2048 layout_;
    Animation appearing_;
};

class WinPopup2048 : public EndPopup {
public:
    struct Result {
        int moves = 0;
        std::chrono::seconds playTime{0};
    };

    WinPopup2048(Application& app, const Layout2048& layout, const Result& result, Callback onButton);
};

class GameOverPopup2048 : public EndPopup {
public:
    GameOverPopup2048(Application& app, const Layout2048& layout, int score, Callback onButton);

    /// In the scene's coordinates, once it has appeared.
    Rect titleBounds() const { return title_.bounds(); }

private:
    Text& title_;
};

} // namespace quarvel
