// What the two play scenes from before locked tiles have in common.
#pragma once

#include "board/game_scene.h"

namespace quarvel {

/// No fruits, locks, guide, tips, landscape sizes, free items or web portal. It leaves the record, the level
/// source, the play clock and the pictures to each of the two.
PlayDescription describeEarlyScene(Application& app);

/// Only the menu button and the skin chooser save its board.
class EarlyScene : public GameScene {
public:
    void willHide() override { stopPlay(); }

protected:
    EarlyScene(Application& app, PlayDescription description) : GameScene(app, std::move(description)) {}

    void goToMenu() override;
    /// A board opens at its last rows, and is neither searched nor explained.
    void openBoard(Build build, bool isRestored) override;
    /// The level's caption keeps its language until the next board.
    void wordLabels() override;
};

} // namespace quarvel
