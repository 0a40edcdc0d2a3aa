/*
 * Turns the moves that the rules report into pictures and motion, deciding nothing about the game
 * itself. Tiles live on a layer of their own, and a map leads from a tile's index to its picture,
 * so calls that name the same index reach the same picture. A move is played in two steps: the
 * slides run first, and once they have ended the same slides are passed again to settle the
 * merges.
 */
#include "minigames/game_2048/grid_view.h"

#include "app/sheets.h"
#include "app/widgets/swipe_area.h"

#include <bit>

namespace quarvel {
namespace {

constexpr float cellSize = 85;
constexpr float tileSize = 80;
constexpr float pitch = 90;

constexpr std::string_view appearing = "appearing";
constexpr Duration appearTime = 100ms;
constexpr Easing outSine = ease::reversed<ease::inSine>;

// The grid is centred on the view's origin: with a side of 4, middle is 1.5 and column 0 lies at
// -1.5 * 90 = -135.
Vec2 cellCenter(int row, int column) {
    constexpr float middle = (rules::gridSide - 1) / 2.0f;
    return Vec2{static_cast<float>(column) - middle, static_cast<float>(row) - middle} * pitch;
}

} // namespace

// Counts the trailing zero bits, so the value must be a power of two: 2 gives frame 1, 2048 gives
// frame 11.
int frameOfTile(int value) {
    return std::countr_zero(static_cast<unsigned>(value));
}

GridView::GridView(Stage& stage) : Group(stage) {
    for (int row = 0; row < rules::gridSide; ++row) {
        for (int column = 0; column < rules::gridSide; ++column)
            add<Image>("assets/img/cell2048.png", Size::square(cellSize))
                .setPosition(cellCenter(row, column));
    }
    // The layer is created by its member initialiser, before the cells are added here, so without
    // this the cells would cover the tiles.
    tileLayer_.toFront();
}

// The map holds plain pointers into the layer, so both are emptied together.
void GridView::deal(std::span<const rules::GridTile> tiles) {
    tileLayer_.clear();
    tiles_.clear();
    for (const rules::GridTile& tile : tiles)
        addTile(tile);
}

void GridView::addTile(const rules::GridTile& tile) {
    Image*& image = tiles_[tile.index];
    // An index seen before gets its old, hidden picture back. Everything set below applies to new
    // and reused pictures alike, so nothing of the former tile shows.
    if (!image)
        image = &tileLayer_.add<Image>(tiles2048Sheet, 1, Size::square(tileSize));
    image->setFrame(frameOfTile(tile.value));
    image->setPosition(cellCenter(tile.row, tile.column));
    image->setScale(0.5f);
    image->setAlpha(0);
    image->animate().tag(appearing).to({.scale = 1, .alpha = 1}, appearTime, outSine);
}

void GridView::slide(std::span<const rules::Slide> slides, rules::Direction direction) {
    for (const rules::Slide& slide : slides) {
        Image& tile = *tiles_.at(slide.index);
        // A tile may be told to slide while it is still fading in. Only the animation with that
        // tag is cancelled, and its end state is set by hand.
        if (tile.alpha() < 1) {
            tile.cancel(appearing);
            tile.setScale(1);
            tile.setAlpha(1);
        }
        // A tile that will merge travels beneath the others, so that it slips under its receiver.
        if (slide.receiver)
            tile.toBack();
        // Measured from where the tile is now, so an earlier slide must have ended first. A
        // distance of 2 moves it by 180.
        const Vec2 goal =
            tile.position() + unitStep(direction) * (pitch * static_cast<float>(slide.distance));
        tile.animate().to({.x = goal.x, .y = goal.y}, slideTime, ease::outCubic);
    }
}

void GridView::finishMerges(std::span<const rules::Slide> slides) {
    for (const rules::Slide& slide : slides) {
        if (!slide.receiver)
            continue;
        // Hidden but kept in the map for addTile to reuse. This has to run before the index is
        // given out again, or it would hide the new tile.
        tiles_.at(slide.index)->setAlpha(0);
        Image& receiver = *tiles_.at(slide.receiver->index);
        receiver.setFrame(frameOfTile(slide.receiver->value));
        receiver.animate().to({.scale = 1.13f}, 80ms, ease::outQuad).to({.scale = 1}, 70ms, ease::inSine);
    }
}

} // namespace quarvel
