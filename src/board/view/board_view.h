// A board on the screen: rows of tiles in a scroll view, which play back what has happened to the model.
#pragma once

#include "board/view/row_stack.h"
#include "engine/scroll_view.h"

#include <functional>
#include <span>
#include <vector>

namespace quarvel {

/// What becomes of the rows that stay when others collapse.
struct Collapse {
    /// Whether any row moves up.
    bool slides = false;
    /// From the start until the bottom row has arrived; zero when it is among those that go.
    Duration settleTime{};
};

/// The view may lag behind its model, but must be told of every collapse and every added tile. Rows head
/// for their place among the rows that are left, so animations may overlap in any way. The view plays no
/// sounds and calls nothing back when an animation ends: it tells how long each one takes.
class BoardView : public ScrollView {
public:
    /// The columns are centred in `frame`, which is in the parent's coordinates.
    BoardView(Stage& stage, const Rect& frame, const BoardGrid& grid, ScrollOptions options = {});

    const BoardGrid& grid() const { return grid_; }

    /// Shows another board, scrolled to its top. Whatever else was put into content() stays.
    void build(const rules::Board& board, TileArt art);

    /// For a tile whose row has not been given to destroyRows().
    TileView& tile(rules::TileIndex index);
    /// The rows that have not been given to destroyRows().
    int rowCount() const { return static_cast<int>(standing_.size()); }
    /// Where the centre of a cell lies on the stage once the rows are at rest.
    Vec2 cellCenter(rules::Cell cell) const;

    /// A finger has come down on a tile, whatever its kind or state.
    Signal<rules::TileIndex>& tileTouched() { return tileTouched_; }
    /// That finger was lifted without having scrolled the board.
    Signal<>& tileReleased() { return tileReleased_; }

    /// Crosses out a pair given in tap order. Returns the time until both tiles have spun away.
    Duration removePair(rules::TileIndex first, rules::TileIndex second);
    /// Crosses out a tile under an explosion.
    void explode(rules::TileIndex index);
    /// Shrinks the rows away and slides those below them up. The ids ascend.
    Collapse destroyRows(std::span<const rules::RowId> rows);
    /// Grows the tiles that addNumbers() returned, `stagger` apart, for the board to be scrolled to its end:
    /// those above its last page stand at once. Returns the time until the last stands.
    Duration growTiles(const rules::Board& board, std::span<const rules::TileIndex> added, Duration stagger);

    // These three return how long the board scrolls; zero when it stays.

    /// Ends the page at the last row, and scrolls back from any empty space below it.
    Duration fitBoardScroll();
    Duration scrollToEnd();
    /// Scrolls as little as it takes to show both tiles, or the upper one if it is hidden above.
    Duration scrollToShow(rules::TileIndex one, rules::TileIndex other);

private:
    TileView& addTile(const rules::Board& board, rules::TileIndex index);
    /// The place of the tile's row in `standing_`.
    int placeOf(rules::TileIndex index) const;
    void vanish(RowView& row);
    Duration scrollFor(Duration duration, float distance);
    bool handleTouch(const Touch& touch);

    BoardGrid grid_;
    TileArt art_;
    RowStack& rows_;
    Group& explosions_;
    /// From the top, without the rows that are vanishing.
    std::vector<RowView*> standing_;
    Signal<rules::TileIndex> tileTouched_;
    Signal<> tileReleased_;
};

} // namespace quarvel
