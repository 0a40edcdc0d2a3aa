// One tile as it is shown, and the animations that concern it alone.
#pragma once

#include "board/view/board_grid.h"
#include "engine/group.h"
#include "engine/image.h"
#include "rules/tile.h"

#include <string>

namespace quarvel {

/// The pictures that a board is drawn with.
struct TileArt {
    /// One of the skin sheets.
    const ImageSheet* skin = nullptr;
    /// The picture of every goal; when empty, each goal is the fruit of its letter.
    std::string goalFile;
};

/// The groups of a row that its tiles put their pictures in, from back to front.
struct RowLayers {
    Group& cells;
    Group& faces;
    Group& overlays;
};

/// A handle on pictures that belong to the tile's row. It plays no sounds.
class TileView {
public:
    /// How long refuse() takes.
    static constexpr Duration wobbleTime = 500ms;
    // The two steps of vanish().
    static constexpr Duration shrinkTime = 250ms;
    static constexpr Duration fadeTime = 10ms;

    /// `center` is in the row's coordinates.
    TileView(RowLayers layers, Vec2 center, const BoardGrid& grid, const TileArt& art, rules::Tile tile);

    /// The centre of its cell on the stage.
    Vec2 center() const { return cell_->toStage(); }
    /// Whether a point of the row lies on the tile.
    bool covers(Vec2 inRow) const;

    void setHinted(bool isHinted);
    /// Shows or removes the turning selection ring.
    void setSelected(bool isSelected);
    /// Shows the selection ring for a moment, unless setSelected() says otherwise before then.
    void flashSelection(Duration duration);
    /// The answer to a tap; the selection ring bounces along.
    void bounce();
    /// The wobble of a pair that no path joins.
    void refuse();
    /// A ring that draws the eye to a hinted tile, and fades by itself.
    void flashHintRing();
    /// Shows the digit that a swap has brought here.
    void flashDigit(int digit);
    void unlock();

    /// Leaves a faint digit.
    void crossOut();
    /// Crosses the tile out under a copy of itself that spins away after `delay`. Returns when that ends.
    Duration spinAway(Duration delay);
    /// Moves a goal's picture to another layer, at the same place on the stage. The caller removes it.
    Image& takeGoal(Group& layer);

    /// Hides the tile and lets it grow in after `delay`. Returns when that ends.
    Duration growIn(Duration delay);
    /// Shrinks the tile and its cell away after `delay`.
    void vanish(Duration delay);
    /// Makes a picture of another layer vanish when the tile does.
    void tie(Image& picture) { tied_ = picture; }

private:
    /// A chain for the face's scale and rotation, in place of the one before.
    Animation& newMotion();
    void showFrame();

    Group* overlays_;
    Image* cell_;
    /// Null once a goal has been taken away.
    Image* face_;
    Ref<Image> lock_;
    Ref<Image> tied_;
    Ref<Group> selectionRing_;
    Animation motion_;
    Animation flash_;
    int digit_;
    bool isHinted_ = false;
};

} // namespace quarvel
