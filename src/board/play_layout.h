// Where the parts of the play scene lie on the screen.
#pragma once

#include "board/view/board_grid.h"
#include "engine/screen_metrics.h"
#include "rules/mode.h"

#include <array>
#include <optional>

namespace quarvel {

/// The buttons under the board.
enum class Item { diagonals, add, hints, bomb, swap };

inline constexpr std::array allItems{Item::diagonals, Item::add, Item::hints, Item::bomb, Item::swap};

/// The item buttons of one mode.
struct ItemRow {
    float buttonSize = 0;
    /// The centres, in the order of `allItems`; nothing for a button that the mode does not have.
    std::array<std::optional<float>, allItems.size()> x;
};

/// What the rest of a layout follows from.
struct LayoutBasis {
    bool isCompact = false;
    Rect area;
    Rect topBar;
};

/// In stage coordinates. The pieces of the scene take their sizes from here, never from the screen's shape.
struct PlayLayout {
    /// The layout that suits the screen's shape.
    static PlayLayout on(const ScreenMetrics& screen);
    static PlayLayout on(const ScreenMetrics& screen, const LayoutBasis& basis);

    /// The one of two measures that this layout uses.
    template <typename T>
    T pick(T regular, T compact) const {
        return isCompact ? compact : regular;
    }
    float pick(int regular, int compact) const { return static_cast<float>(pick<int>(regular, compact)); }

    float centerX() const { return visible.center().x; }
    /// The line that the board and the labels hang from.
    float boardTop() const { return boardWindow.top; }

    /// Whether everything has its smaller, landscape size.
    bool isCompact = false;
    Rect visible;
    /// What may be used of the screen, and the gap that is kept to its sides.
    Rect area;
    float margin = 0;

    Rect topBar;
    Rect bottomBar;
    /// The icon beside the daily challenge's items.
    std::optional<Rect> calendar;
    BoardGrid grid;
    /// The board's scroll view.
    Rect boardWindow;
    /// The picture behind the board, which reaches beyond the bottom of the screen.
    Rect boardFrame;
    /// What is pictured of a lost board.
    Rect boardPicture;
    rules::PerMode<ItemRow> items;
    /// How far a badge sits above its place on the button's shoulder.
    float badgeLift = 3;
};

} // namespace quarvel
