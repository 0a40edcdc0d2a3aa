// The rows of a board on the stage, drawn at the cost of those in sight.
#pragma once

#include "board/view/tile_view.h"
#include "rules/board.h"

#include <optional>
#include <vector>

namespace quarvel {

/// Its origin is the top left corner of its first cell.
class RowView : public Group {
public:
    RowView(Stage& stage, const rules::Row& row) : Group(stage), id_(row.id), first_(row.first) {}

    rules::RowId id() const { return id_; }
    rules::TileIndex first() const { return first_; }
    const RowLayers& layers() const { return layers_; }
    std::vector<TileView>& tiles() { return tiles_; }

    /// Puts a tile in the next free column.
    TileView& addTile(const BoardGrid& grid, const TileArt& art, rules::Tile tile);
    std::optional<rules::TileIndex> tileAt(Vec2 inRow) const;

private:
    rules::RowId id_;
    rules::TileIndex first_;
    RowLayers layers_{add<Group>(), add<Group>(), add<Group>()};
    std::vector<TileView> tiles_;
};

/// Holds RowViews only, which may be moved up and down but are otherwise left as they are. It is touched
/// wherever it has a tile.
class RowStack : public Group {
public:
    RowStack(Stage& stage, const BoardGrid& grid) : Group(stage), grid_(grid) {}

    std::optional<rules::TileIndex> tileAt(Vec2 local) const;

protected:
    void draw(Painter& painter) const override;
    bool hitTest(Vec2 local, std::vector<DisplayObject*>& handlers) override;

private:
    /// The rows that reach into a band, with room for what sticks out of them.
    std::vector<const RowView*> rowsBetween(float top, float bottom) const;

    BoardGrid grid_;
};

} // namespace quarvel
