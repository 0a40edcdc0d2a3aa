// The coloured lines that the player can lay along the board's diagonals.
#pragma once

#include "board/view/board_view.h"
#include "engine/signal.h"

namespace quarvel {

/// The lines lie still over the rows in sight. While it is on, the guide steps aside when the player
/// scrolls; whoever else moves the rows calls suspend() and resume(). Lies at the origin.
class DiagonalGuide : public Group {
public:
    DiagonalGuide(Stage& stage, BoardView& board);

    bool isOn() const { return isOn_; }
    /// Tells the new state.
    Signal<bool>& switched() { return switched_; }

    /// A board of two rows gets no guide.
    void toggle();
    /// Turns the guide off without a fade.
    void takeDown();

    /// Fades the lines out.
    void suspend();
    /// Draws them anew after `delay`, if the guide is still on.
    void resume(Duration delay = 0ms);
    /// The same after a collapse, which may have left too few rows.
    void resumeOnFewerRows(Duration delay);

private:
    void setOn(bool isOn);
    void showDiagGuide();
    void addLines(Vec2 firstCell, int rows);

    BoardView& board_;
    bool isOn_ = false;
    Ref<Group> diagGuide_;
    Animation fading_;
    Animation resuming_;
    Signal<bool> switched_;
};

} // namespace quarvel
