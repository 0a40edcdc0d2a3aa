// The view is read from the display tree alone, never from the bookkeeping that made it.
#include "app/application.h"
#include "app/sheets.h"
#include "app/widgets/trophies.h"
#include "minigames/game_2048/dos_mil_48.h"
#include "minigames/game_2048/grid_view.h"
#include "screens/tutorial/guided_board.h"
#include "soak/checks/checks.h"
#include "soak/game/sight.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

namespace quarvel::soak {
namespace {

/// What each occupied cell shows, by row and column, in words that can be compared.
using Cells = std::map<std::pair<int, int>, std::string>;

// The tolerance absorbs rounding, yet an animation that is still under way is noticed.
bool isAbout(float value, float wanted) {
    return std::abs(value - wanted) < 0.02f;
}

/// Nothing for a place between two cells.
std::optional<std::pair<int, int>> cellAt(Vec2 offset, float pitch) {
    // With a pitch of 72, an offset of (144, 72) is 2 steps across and 1 down, which gives row 1,
    // column 2. The row comes first in the pair, though x comes first in the offset.
    const Vec2 steps = offset / pitch;
    if (!isAbout(steps.x, std::round(steps.x)) || !isAbout(steps.y, std::round(steps.y)))
        return std::nullopt;
    return std::pair(static_cast<int>(std::lround(steps.y)), static_cast<int>(std::lround(steps.x)));
}

Fault compare(Cells shown, Cells wanted) {
    // Adds an empty entry for each cell that is shown but not wanted, so that the one loop below
    // finds extra tiles as well as missing ones.
    for (const auto& [cell, contents] : shown)
        wanted.try_emplace(cell);
    for (const auto& [cell, contents] : wanted) {
        if (shown[cell] != contents)
            return fmt::format("row {}, column {} shows '{}' instead of '{}'", cell.first + 1,
                               cell.second + 1, shown[cell], contents);
    }
    return std::nullopt;
}

// Boards.

std::string describe(const rules::Tile& tile) {
    // These words must equal what the images of the cell give when joined in drawing order: the
    // cell itself first, then " lock", " goal" or the digit. A change here needs the same change
    // in the overload for images.
    if (tile.isLocked())
        return "cell lock";
    if (tile.isGoal())
        return tile.isCleared() ? "cell" : "cell goal";
    return fmt::format("cell {}{}", tile.symbol, tile.isCleared() ? " faint" : "");
}

std::string describe(const Image& image) {
    // An image that is still growing or turning is marked, so its cell cannot match until the
    // animation has ended.
    const std::string pose = isAbout(image.scale(), 1) && isAbout(image.rotation(), 0) ? "" : " askew";
    if (image.sheet() == &globalSheet)
        return (image.frame() == GlobalFrame::cell ? "cell" : " ring") + pose;
    if (!image.sheet())
        return (image.file().ends_with("hiddenNumber.png") ? " lock" : " goal") + pose;
    // The frames repeat the digits 1 to 9: frame 9 is a 9, frame 10 a 1 again and frame 13 a 4.
    const int digit = (image.frame() - 1) % 9 + 1;
    return fmt::format(" {}{}{}", digit, isAbout(image.alpha(), 1) ? "" : " faint", pose);
}

Fault checkTiles(BoardView& view, const rules::Board& board) {
    Cells shown;
    const Vec2 origin = view.cellCenter({});
    for (RowStack* rows : shownIn<RowStack>(view)) {
        for (const Image* image : shownIn<Image>(*rows)) {
            const auto cell = cellAt(image->toStage() - origin, view.grid().pitch());
            if (!cell)
                return image->file() + " lies between the board's cells";
            // The selection ring is left to checkMarks; here it only has to lie on a cell.
            // Everything else on a cell is joined, so a leftover second digit makes the text
            // differ.
            if (!image->file().ends_with("tileSelected2.png"))
                shown[*cell] += describe(*image);
        }
    }
    Cells wanted;
    for (const rules::TileIndex index : board.tileIndices()) {
        const rules::Cell cell = *board.cellOf(index);
        wanted[{cell.place, cell.column}] = describe(board.tile(index));
    }
    return compare(std::move(shown), std::move(wanted));
}

Fault checkScrolling(const BoardView& view, const rules::Board& board) {
    if (!isAbout(view.scrollHeight(), view.grid().span(board.rowCount())))
        return "the board's page does not end at its last row";
    constexpr float hintMargin = 5;
    // Scrolling may go past the last row by this small margin but not before the first.
    if (view.scrollDistance() < 0 || view.scrollDistance() > view.maxScrollDistance() + hintMargin)
        return "the board is scrolled beyond its rows";
    return std::nullopt;
}

Fault checkMarks(const GameScene& scene) {
    const rules::Board& board = scene.play().state.level.board();
    const auto liveTilesAt = [&](const auto& indices, const std::vector<Vec2>& places) {
        // Equal numbers rule out marks too many, and each index must be a playable tile with a
        // mark less than 1 unit from its place.
        return indices.size() == places.size() && std::all_of(indices.begin(), indices.end(), [&](int index) {
                   return board.isPlayable(index) &&
                          std::any_of(places.begin(), places.end(),
                                      [&](Vec2 place) { return distance(place, placeOf(scene, index)) < 1; });
               });
    };
    if (!liveTilesAt(scene.play().marks.hintTable(), hintedTiles(scene.play().screen.board)))
        return "the tiles that look hinted are not the live tiles that are";

    std::vector<Vec2> rings;
    for (const Image* image : shownIn<Image>(scene.play().screen.board)) {
        if (image->file().ends_with("tileSelected2.png"))
            rings.push_back(image->toStage());
    }
    const auto selected = scene.play().marks.selected();
    // With nothing selected the list is empty, so a single leftover ring is a fault.
    if (!liveTilesAt(selected ? std::vector{*selected} : std::vector<int>(), rings))
        return "the selection ring is not on the live tile that is selected";
    return std::nullopt;
}

bool says(DisplayObject& group, int number) {
    // The whole text must be the number: "15" does not pass for 5.
    const auto texts = shownIn<Text>(group);
    return std::any_of(texts.begin(), texts.end(),
                       [&](const Text* text) { return text->text() == std::to_string(number); });
}

Fault checkBadge(ItemButton& button, int count) {
    for (const Image* badge : shownIn<Image>(button)) {
        // Frames above the highest count stand for an empty badge and are read as 0. A count
        // beyond the highest is expected to show the highest.
        const int shown = badge->frame() > CounterFrame::highestCount ? 0 : badge->frame();
        if (badge->sheet() == &hintsSheet && shown != std::min<int>(count, CounterFrame::highestCount))
            return fmt::format("an item's badge shows {} instead of {}", shown, count);
    }
    return std::nullopt;
}

Fault checkCounters(const GameScene& scene, const SceneVariables& items) {
    const RunningLevel& level = scene.play().state.level;
    const PlayScreen& screen = scene.play().screen;
    if (level.score() < 0 || items.adds < 0 || items.bombs < 0 || items.swaps < 0)
        return "the score or an item's count is below zero";
    // In daily mode no score is looked for.
    if (level.mode() != rules::Mode::daily && !says(screen.labels, level.score()))
        return fmt::format("the score {} is not shown", level.score());
    if (screen.topBar.goals.isVisible() && !says(screen.topBar.goals, level.board().goalCount()))
        return fmt::format("the goal counter does not show {}", level.board().goalCount());
    for (const auto& [item, count] :
         {std::pair(Item::add, items.adds), std::pair(Item::hints, items.hints),
          std::pair(Item::bomb, items.bombs), std::pair(Item::swap, items.swaps)}) {
        if (Fault fault = checkBadge(screen.itemBar.button(item), count))
            return fault;
    }
    return std::nullopt;
}

Fault checkPlayScene(const GameScene& scene, const SceneVariables& items) {
    const RunningLevel& level = scene.play().state.level;
    if (Fault fault = checkTiles(scene.play().screen.board, level.board()))
        return fault;
    // The tiles must be right even after the end, but marks, scrolling and counters are compared
    // only while the level runs.
    if (!level.isRunning())
        return std::nullopt;
    if (!shownIn<Text>(scene.play().screen.winSequence).empty())
        return "the words for a win stand over a running level";
    if (Fault fault = checkScrolling(scene.play().screen.board, level.board()))
        return fault;
    if (Fault fault = checkMarks(scene))
        return fault;
    return checkCounters(scene, items);
}

// 2048.

Fault checkGrid(GridView& grid, const rules::Game2048& game) {
    const std::vector<Image*> images = shownIn<Image>(grid);
    // The grid is measured from its own images: the first gives the origin and the second, its
    // neighbour in the same row, the pitch. Both must therefore come first among the children.
    const Vec2 origin = images[0]->position();
    const float pitch = images[1]->x() - origin.x;
    Cells shown;
    for (const Image* image : images) {
        const auto cell = cellAt(image->position() - origin, pitch);
        if (!cell)
            return "a tile lies between the grid's cells";
        // Images without a sheet add no text but must still lie on a cell. Frame 3 stands for 1 <<
        // 3, which is 8. Two tiles left on one cell, such as 4 and 8, join to "48" and so do not
        // match.
        if (image->sheet())
            shown[*cell] +=
                std::to_string(1 << image->frame()) + (isAbout(image->scale(), 1) ? "" : " askew");
    }
    Cells wanted;
    for (const rules::GridTile& tile : game.tiles())
        wanted[{tile.row, tile.column}] = std::to_string(tile.value);
    return compare(std::move(shown), std::move(wanted));
}

} // namespace

Fault checkView(Application& app) {
    Scene* current = app.scenes.current();
    if (const GameScene* scene = playScene(app))
        return checkPlayScene(*scene, app.sceneVariables);
    if (const auto* scene = dynamic_cast<const DosMil48*>(current))
        return checkGrid(*shownIn<GridView>(*current).at(0), scene->game());
    // A scene without a guided board has nothing to compare and passes.
    for (GuidedBoard* guided : shownIn<GuidedBoard>(*current)) {
        if (Fault fault = checkTiles(*shownIn<BoardView>(*guided).at(0), guided->board()))
            return fault;
    }
    return std::nullopt;
}

} // namespace quarvel::soak
