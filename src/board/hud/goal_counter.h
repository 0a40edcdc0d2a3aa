// The plate that shows how many fruits or gems are still on the board.
#pragma once

#include "board/play_layout.h"
#include "engine/group.h"
#include "engine/image.h"
#include "engine/text.h"

#include <string>
#include <string_view>

namespace quarvel {

/// The measures are those of the regular layout.
struct GoalPlate {
    std::string_view file;
    Size size;
    /// From its left end to the goal's picture.
    float inset = 0;
};

/// The files that a mode's goals are drawn with.
struct GoalArt {
    /// On the board; when empty, each goal is the fruit of its letter.
    std::string tile;
    /// On the counter; when empty, the mode has no counter.
    std::string counter;
    /// Behind the counter's picture; may be empty.
    std::string ring;
};

/// Lies at the origin.
class GoalCounter : public Group {
public:
    /// The plate goes on the top bar, between `left` and `right`.
    GoalCounter(Stage& stage, const PlayLayout& layout, const GoalPlate& plate, float left, float right);

    void show(const GoalArt& art);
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
