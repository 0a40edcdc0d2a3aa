// The measures of a board's cells.
#pragma once

#include "app/my_module.h"
#include "engine/screen_metrics.h"

namespace quarvel {

struct BoardGrid {
    /// The side that the pictures drawn over tiles are sized for.
    static constexpr float fullTileSize = 70;
    static constexpr float landscapeTileSize = 36;

    int columns = 0;
    float tileSize = 0;

    /// Tiles of `tileSize`, or smaller ones where a row of those would not fit the safe width.
    static BoardGrid fit(int columns, float tileSize, float safeWidth) {
        constexpr float margins = 20;
        const auto count = static_cast<float>(columns);
        return {columns, std::min(tileSize, (safeWidth - margins - (count - 1) * padd) / count)};
    }
    static BoardGrid fit(int columns, const ScreenMetrics& screen) {
        return fit(columns, screen.pick(fullTileSize, landscapeTileSize), screen.safe.width());
    }

    float tileScale() const { return tileSize / fullTileSize; }
    Size tile() const { return Size::square(tileSize); }
    /// From one cell to the next, across or down.
    float pitch() const { return tileSize + padd; }
    float span(int cells) const { return static_cast<float>(cells) * pitch(); }
    float width() const { return span(columns) - padd; }
};

} // namespace quarvel
