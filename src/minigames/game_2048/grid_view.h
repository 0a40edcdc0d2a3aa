// The cells and tiles of 2048 on the screen.
#pragma once

#include "engine/group.h"
#include "engine/image.h"
#include "rules/game_2048.h"

#include <map>
#include <span>

namespace quarvel {

/// The frame of tiles2048Sheet that shows a tile's value.
int frameOfTile(int value);

/// Placed by its centre. It plays back what the rules have done, and knows tiles by their `index`.
class GridView : public Group {
public:
    static constexpr Duration slideTime = 150ms;

    explicit GridView(Stage& stage);

    /// Replaces all tiles.
    void deal(std::span<const rules::GridTile> tiles);
    void addTile(const rules::GridTile& tile);

    void slide(std::span<const rules::Slide> slides, rules::Direction direction);
    /// For when those slides have ended: the tiles that merged vanish, and their receivers grow in value.
    void finishMerges(std::span<const rules::Slide> slides);

private:
    Group& tileLayer_ = add<Group>();
    /// A tile that has merged away stays, transparent, until its index is given out again.
    std::map<int, Image*> tiles_;
};

} // namespace quarvel
