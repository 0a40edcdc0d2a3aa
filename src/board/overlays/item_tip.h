// The spotlight that explains a special tile by darkening all but three cells of the board.
#pragma once

#include "engine/group.h"

namespace quarvel {

class Application;

enum class TipSubject {
    goal,       ///< The mode's fruit or gem, between the two tiles to pair.
    lockedTile, ///< A locked tile, after the two tiles to pair.
};

/// Only touches that start on the cells from the pair's first to its second reach the board.
class ItemTip : public Group {
public:
    /// `firstCell` is the centre of the leftmost lit cell on the stage.
    ItemTip(Application& app, TipSubject subject, Vec2 firstCell, float cellSize);

private:
    void addDarkness(const Rect& lit, const Rect& touchable);
    void addTexts(const Application& app, TipSubject subject, const Rect& lit);
};

/// Shows the tip in the layer, until the caller removes it.
ItemTip& showItemTips(Application& app, Group& layer, TipSubject subject, Vec2 firstCell, float cellSize);

} // namespace quarvel
