// What stands above the 2048 grid during play: the goal, the two scores and the new-game button.
#pragma once

#include "app/widgets/touch_button.h"
#include "minigames/game_2048/layout_2048.h"

namespace quarvel {

class Hud2048 : public Group {
public:
    Hud2048(Application& app, const Layout2048& layout, Callback onNewGame);

    void showScores(int score, int bestScore);
    void shakeCup() { cup_.play(); }

private:
    /// Returns the cup beside it.
    Sprite& addGoal(const Rect& boardFrame);
    /// Returns its value.
    Text& addBox(std::string_view title, const Rect& box);
    void addNewGameButton(Application& app, const Rect& boxes, Callback action);

    Sprite& cup_;
    Text& score_;
    Text& bestScore_;
};

} // namespace quarvel
