// Which tile is selected and which are hinted.
#pragma once

#include "board/view/board_view.h"
#include "rules/search.h"

#include <optional>
#include <vector>

namespace quarvel {

/// Keeps the board view's rings and hinted frames in step. Marks must leave a tile before it is removed.
class TileMarks {
public:
    explicit TileMarks(BoardView& view) : view_(view) {}

    std::optional<rules::TileIndex> selected() const { return selected_; }
    /// Takes the place of the tile selected before.
    void select(rules::TileIndex index);
    void deselect();

    const std::vector<rules::TileIndex>& hintTable() const { return hintTable_; }
    /// The tiles count as hinted from now on, but look so only after revealHint().
    void setHint(const rules::Pair& pair);
    void revealHint();
    void unhint(rules::TileIndex index);
    void clearHint();

    /// For a new board, whose tiles have no marks to remove.
    void forget();

private:
    BoardView& view_;
    std::optional<rules::TileIndex> selected_;
    std::vector<rules::TileIndex> hintTable_;
};

} // namespace quarvel
