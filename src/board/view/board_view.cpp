/*
 * Keeps the row views in step with the board and plays its changes as animations. `standing_`
 * lists the rows that still count, and a row's place in that list decides its height on the page,
 * so a row that is vanishing is already out of the reckoning while it can still be seen. Tiles are
 * found by their index in the model, through the first index that each row remembers. Collapses
 * leave the scroll height alone; fitBoardScroll() adjusts it afterwards.
 */
#include "board/view/board_view.h"

#include "app/sheets.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace quarvel {
namespace {

/// The cells of a collapsing row start to shrink this far apart, from the left.
constexpr Duration vanishStagger = 20ms;
constexpr Duration slideTime = 200ms;

} // namespace

// The explosions join the content after the rows and so lie over them.
BoardView::BoardView(Stage& stage, const Rect& frame, const BoardGrid& grid, ScrollOptions options)
    : ScrollView(stage, frame, options), grid_(grid), rows_(content().add<RowStack>(grid)),
      explosions_(content().add<Group>()) {
    rows_.setX((frame.width() - grid.width()) / 2);
    rows_.onTouch([this](const Touch& touch) { return handleTouch(touch); });
}

// The art is kept because growTiles() later adds tiles with it. `standing_` is emptied along with
// the rows it points to.
void BoardView::build(const rules::Board& board, TileArt art) {
    art_ = std::move(art);
    standing_.clear();
    rows_.clear();
    explosions_.clear();
    for (const rules::TileIndex index : board.tileIndices())
        addTile(board, index);
    setScrollHeight(grid_.span(rowCount()));
    scrollTo(0);
}

// Rows may be short, so the column is counted from the row's own first tile: index 20 in a row
// that starts at 18 is column 2. The reference holds until a tile is added to that row, which may
// move its tiles in memory.
TileView& BoardView::tile(rules::TileIndex index) {
    RowView& row = *standing_[static_cast<std::size_t>(placeOf(index))];
    const auto column = static_cast<std::size_t>(index - row.first());
    assert(column < row.tiles().size());
    return row.tiles()[column];
}

// Reckoned from the grid and not from the row views, which may still be sliding.
Vec2 BoardView::cellCenter(rules::Cell cell) const {
    const float half = grid_.tileSize / 2;
    return rows_.toStage({grid_.span(cell.column) + half, grid_.span(cell.place) + half});
}

// The tile tapped last goes first, after 70 ms. The other starts at 140 ms and ends last, so its
// time, 440 ms, is the one returned.
Duration BoardView::removePair(rules::TileIndex first, rules::TileIndex second) {
    constexpr Duration stagger = 70ms;
    tile(second).spinAway(stagger);
    return tile(first).spinAway(2 * stagger);
}

void BoardView::explode(rules::TileIndex index) {
    constexpr float side = 95;
    constexpr Sequence explosionEffect{.firstFrame = 1, .lastFrame = 9, .duration = 300ms};
    tile(index).crossOut();
    // The effect is 95 wide over a tile of 70 and shrinks with it, to about 49 over a tile of 36.
    // It lies outside the row and does not follow if that slides.
    Sprite& explosion = explosions_.add<Sprite>(explosionEffectSheet, explosionEffect,
                                                Size::square(side * grid_.tileScale()));
    explosion.setPosition(explosions_.toLocal(tile(index).center()));
    explosion.play().wait(50ms).call([&explosion] { explosion.remove(); });
}

Collapse BoardView::destroyRows(std::span<const rules::RowId> rows) {
    // The slide starts when the rightmost cell has shrunk, while it still fades. With 9 columns
    // that is 160 ms plus the shrink time.
    const Duration slideDelay = vanishStagger * (grid_.columns - 1) + TileView::shrinkTime;
    Collapse collapse;
    bool isBelowGap = false;
    // The list is emptied and refilled on the way, so rowCount() is the new place of the row at
    // hand. When rows 1 and 3 of 0 to 4 go, row 2 heads for place 1 and row 4 for place 2.
    for (RowView* row : std::exchange(standing_, {})) {
        if (std::binary_search(rows.begin(), rows.end(), row->id())) {
            vanish(*row);
            isBelowGap = true;
            // Undoes the time set by a sliding row further up; it stays zero if no standing row
            // follows. `slides` is kept.
            collapse.settleTime = 0ms;
            continue;
        }
        if (isBelowGap) {
            row->animate().wait(slideDelay).to({.y = grid_.span(rowCount())}, slideTime, ease::outQuart);
            collapse = {.slides = true, .settleTime = slideDelay + slideTime};
        }
        standing_.push_back(row);
    }
    return collapse;
}

// Five adds can double a board of thousands of tiles: staggered all the way, they would keep the player
// waiting for a minute in front of an empty last page.
Duration BoardView::growTiles(const rules::Board& board, std::span<const rules::TileIndex> added,
                              Duration stagger) {
    // All tiles are added before the first one grows, since the last page is known only once the
    // board has its full height.
    for (const rules::TileIndex index : added)
        addTile(board, index);
    setScrollHeight(grid_.span(rowCount()));

    const float lastPageTop = maxScrollDistance();
    Duration delay{};
    Duration end{};
    for (const rules::TileIndex index : added) {
        const bool isAboveLastPage = grid_.span(placeOf(index)) + grid_.tileSize <= lastPageTop;
        // Tiles above the last page take no share of the stagger, so the first one on that page
        // starts at once too.
        end = std::max(end, tile(index).growIn(isAboveLastPage ? 0ms : delay));
        if (!isAboveLastPage)
            delay += stagger;
    }
    return end;
}

Duration BoardView::fitBoardScroll() {
    setScrollHeight(grid_.span(rowCount()));
    if (scrollDistance() <= maxScrollDistance())
        return 0ms;
    // Going back to the top of a board that now fits its window takes longer than a correction
    // further down.
    return scrollFor(maxScrollDistance() == 0 ? 200ms : 100ms, maxScrollDistance());
}

Duration BoardView::scrollToEnd() {
    return maxScrollDistance() == 0 ? 0ms : scrollFor(300ms, maxScrollDistance());
}

Duration BoardView::scrollToShow(rules::TileIndex one, rules::TileIndex other) {
    constexpr Duration scrollTime = 200ms;
    constexpr float bottomMargin = 5;
    if (grid_.span(rowCount()) <= height())
        return 0ms;
    const float top = grid_.span(placeOf(std::min(one, other)));
    const float bottom = grid_.span(placeOf(std::max(one, other))) + grid_.tileSize;
    // A hidden upper tile is dealt with first. Its row goes to the top of the window, or as near
    // as the end of the board allows.
    if (scrollDistance() > top)
        return scrollFor(scrollTime, std::min(top, maxScrollDistance()));
    if (scrollDistance() + height() < bottom)
        return scrollFor(scrollTime, std::max(bottom + bottomMargin - height(), 0.0f));
    // With a window 500 high and a lower edge at 800, the branch above scrolls to 305, which
    // leaves 5 free below the tile.
    return 0ms;
}

// Tiles must come in the board's order: a row is opened when the id differs from that of the last
// standing row, and its first tile gives it its first index. A last row that is not full is
// continued.
TileView& BoardView::addTile(const rules::Board& board, rules::TileIndex index) {
    const rules::RowId id = board.rowOf(index);
    if (standing_.empty() || standing_.back()->id() != id) {
        RowView& row = rows_.add<RowView>(rules::Row{.id = id, .first = index});
        row.setY(grid_.span(rowCount()));
        standing_.push_back(&row);
    }
    return standing_.back()->addTile(grid_, art_, board.tile(index));
}

// Finds the last row that starts at or before the index. With rows starting at 0, 9 and 27, index
// 30 is in place 2. An index from a collapsed row would yield the row above the gap, which the
// assertion in tile() catches.
int BoardView::placeOf(rules::TileIndex index) const {
    const auto below = std::partition_point(standing_.begin(), standing_.end(),
                                            [index](const RowView* row) { return row->first() <= index; });
    assert(below != standing_.begin());
    return static_cast<int>(below - standing_.begin()) - 1;
}

void BoardView::vanish(RowView& row) {
    Duration delay{};
    for (TileView& tile : row.tiles()) {
        tile.vanish(delay);
        delay += vanishStagger;
    }
    // The loop leaves `delay` one step beyond the start of the last cell, hence the subtraction.
    // The row goes when that cell has faded.
    row.animate().wait(delay - vanishStagger + TileView::shrinkTime + TileView::fadeTime).thenRemove();
}

Duration BoardView::scrollFor(Duration duration, float distance) {
    scrollTo(distance, duration);
    return duration;
}

bool BoardView::handleTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::began) {
        if (const auto index = rows_.tileAt(rows_.toLocal(touch.position)))
            tileTouched_.emit(*index);
    } else if (touch.isRelease()) {
        tileReleased_.emit();
    }
    return true;
}

} // namespace quarvel
