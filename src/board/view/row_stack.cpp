/*
 * Draws and hit-tests the rows of a board without visiting the tiles of those out of sight. Both
 * paths first ask rowsBetween() for the rows in a band: drawing takes the visible part of the
 * stack, a touch a band of no height. Drawing then goes through the rows once for each layer, and
 * touching asks them for the tile under the finger.
 */
#include "board/view/row_stack.h"

#include "engine/painter.h"

#include <algorithm>

namespace quarvel {
namespace {

// Applies the row's position and nothing else of it, so a scale or an alpha set on a row would not
// show. `Saved` puts the painter's state back at the end.
void paintInRow(Painter& painter, const RowView& row, const DisplayObject& object) {
    const Painter::Saved saved(painter);
    painter.state.transform.origin = painter.state.transform.apply(row.position());
    object.paint(painter);
}

/// Digits come from one sheet; goals and locks are pictures of their own, which are drawn sorted.
void paintFaces(Painter& painter, const std::vector<const RowView*>& rows) {
    struct Single {
        const RowView* row;
        const Image* image;
    };
    std::vector<Single> singles;
    for (const RowView* row : rows) {
        for (const auto& child : row->layers().faces.children()) {
            // The cast relies on the faces layer holding Images and nothing else, which goes for
            // the locks as well.
            const auto& face = static_cast<const Image&>(*child);
            if (face.sheet())
                paintInRow(painter, *row, face);
            else
                singles.push_back({row, &face});
        }
    }
    // Sorting by file puts equal pictures next to each other across rows. Their order among
    // themselves does not matter, as they lie in different cells.
    std::sort(singles.begin(), singles.end(),
              [](const Single& one, const Single& other) { return one.image->file() < other.image->file(); });
    for (const Single& single : singles)
        paintInRow(painter, *single.row, *single.image);
}

} // namespace

// The number of tiles so far is the next column. The returned reference is good until the next
// call, which may move the tiles.
TileView& RowView::addTile(const BoardGrid& grid, const TileArt& art, rules::Tile tile) {
    const Vec2 center{grid.span(static_cast<int>(tiles_.size())) + grid.tileSize / 2, grid.tileSize / 2};
    return tiles_.emplace_back(layers_, center, grid, art, tile);
}

std::optional<rules::TileIndex> RowView::tileAt(Vec2 inRow) const {
    const auto found =
        std::find_if(tiles_.begin(), tiles_.end(), [&](const TileView& tile) { return tile.covers(inRow); });
    if (found == tiles_.end())
        return std::nullopt;
    // Tiles of a row have consecutive indices: the third tile of a row that starts at 18 is 20.
    return first_ + static_cast<int>(found - tiles_.begin());
}

// Lower rows come first: one that slides up covers the row that it replaces.
std::optional<rules::TileIndex> RowStack::tileAt(Vec2 local) const {
    const auto rows = rowsBetween(local.y, local.y);
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        if (const auto index = (*row)->tileAt(local - (*row)->position()))
            return index;
    }
    return std::nullopt;
}

// Layer by layer rather than row by row, so that quads of one picture follow each other and are batched.
void RowStack::draw(Painter& painter) const {
    // The clip is brought into the stack's own coordinates, in which the rows' heights are given.
    const Rect sight = painter.state.transform.inverse().apply(painter.state.clip);
    const auto rows = rowsBetween(sight.top, sight.bottom);
    for (const RowView* row : rows)
        paintInRow(painter, *row, row->layers().cells);
    paintFaces(painter, rows);
    for (const RowView* row : rows)
        paintInRow(painter, *row, row->layers().overlays);
}

// The gaps between cells do not count as touched. The stack answers for its rows, so no handlers
// are gathered from them.
bool RowStack::hitTest(Vec2 local, std::vector<DisplayObject*>& /*handlers*/) {
    return tileAt(local).has_value();
}

std::vector<const RowView*> RowStack::rowsBetween(float top, float bottom) const {
    // A quarter of a tile leaves room for rings and for faces that overshoot in a bounce. With
    // tiles of 70, rows count from 87.5 above the band to 17.5 below it.
    const float overhang = grid_.tileSize / 4;
    const float highest = top - grid_.tileSize - overhang;
    const float lowest = bottom + overhang;
    std::vector<const RowView*> rows;
    // Goes through the children, so rows that are vanishing are still drawn.
    for (const auto& child : children()) {
        if (child->y() >= highest && child->y() <= lowest)
            rows.push_back(static_cast<const RowView*>(child.get()));
    }
    return rows;
}

} // namespace quarvel
