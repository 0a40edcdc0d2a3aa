// The plate that shows how many fruits or gems are still on the board.
#pragma once

#include "board/play_layout.h"
#include "engine/group.h"
#include "engine/image.h"
#include "engine/text.h"

namespace quarvel {

/// Lies at the origin.
class GoalCounter : public Group {
public:
    /// The plate goes on the top bar, between `left` and `right`.
    GoalCounter(Stage& stage, const PlayLayout& layout, float left, float right);

    /// A basket in Dynamic, the gem in its ring in Daily, and nothing at all in Classic.
    void showFor(rules::Mode mode, int gemIndex);
    void setCount(int count);
    void countDown() { setCount(count_ - 1); }

    /// Where collected goals fly to.
    Vec2 target() const { return myGem_.toStage(); }

private:
    Image& plate_;
    Image& myGemBorder_;
    Image& myGem_;
    Text& countText_;
    int count_ = 0;
};

} // namespace quarvel
