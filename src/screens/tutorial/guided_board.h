// The tutorial's board, which takes taps only on the pair that its script asks for next.
#pragma once

#include "app/widgets/hand_pointer.h"
#include "board/view/board_view.h"
#include "rules/moves.h"

#include <optional>

namespace quarvel {

class Application;

struct GuideEvents {
    /// The script has come to another step text, counted from 0.
    std::function<void(std::size_t step)> onStep;
    /// The last row has gone.
    Callback onCleared;
};

/// Lies at the origin, with a window of three rows in a frame.
class GuidedBoard : public Group {
public:
    /// The step that waits for addNumbers().
    static constexpr std::size_t addStep = 4;

    GuidedBoard(Application& app, float top, GuideEvents events);

    const rules::Board& board() const { return board_; }
    /// What the three rows cover.
    const Rect& rowBounds() const { return rowBounds_; }
    float tileSize() const { return view_.grid().tileSize; }
    Size frameSize() const { return frameInTiles * tileSize(); }

    /// Deals the board and starts the script, from its first step.
    void createPuzzle();
    void addNumbers();
    /// Drops whatever the script was about to do.
    void stop();

private:
    static constexpr Size frameInTiles{5.4f, 3.34f};

    BoardView& addView(float top);
    void touch(rules::TileIndex index);
    void removePair(rules::TileIndex first, rules::TileIndex second);
    void destroyRows(const std::vector<rules::RowId>& rows);
    void nextPair();
    void showMatchingPair();
    void pointAtFirstPair();

    Application& app_;
    GuideEvents events_;
    Rect rowBounds_;
    BoardView& view_;
    HandPointer& hand_;
    rules::Board board_;
    Scope run_;
    /// The delayed showing of a pair; a player who is quicker than that calls it off.
    Animation pendingHint_;
    /// The place of the current pair in the script.
    std::size_t pair_ = 0;
    std::size_t step_ = 0;
    std::optional<rules::TileIndex> selected_;
    bool canTouch_ = false;
};

} // namespace quarvel
