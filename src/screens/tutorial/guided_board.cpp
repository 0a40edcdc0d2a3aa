/*
 * Plays a fixed puzzle in which the player is led from pair to pair. createPuzzle() builds the
 * board and, after a pause, hints the pair at pair_ in guidePairs; touch() collects its two tiles,
 * then removePair(), destroyRows() and nextPair() follow one another through timers on run_.
 * canTouch_ is false from the second tap until nextPair(), so no tap lands in the middle of a
 * removal. When the next pair needs a tile that isn't there yet, the script reports addStep and
 * waits for addNumbers(). An emptied board ends the chain with onCleared.
 */
#include "screens/tutorial/guided_board.h"

#include "app/application.h"
#include "app/sheets.h"
#include "board/view/points_badge.h"

#include <array>
#include <utility>

namespace quarvel {
namespace {

constexpr std::string_view levelCode = "835592648464178";
constexpr int columns = 5;
constexpr int rowsInSight = 3;

// The table below uses the tiles 1 to 18 once each, in the order in which they must go. The ninth
// pair therefore empties the board, and nextPair() doesn't step past the end of the table.
struct GuidePair {
    rules::TileIndex first;
    rules::TileIndex second;
    /// The step text that is shown with it.
    std::size_t step;
};

/// Tiles 16 to 18 come with the add step.
constexpr std::array<GuidePair, 9> guidePairs{{{3, 4, 0},
                                               {1, 6, 0},
                                               {7, 8, 0},
                                               {9, 15, 1},
                                               {2, 14, 2},
                                               {10, 11, 3},
                                               {13, 18, 5},
                                               {12, 17, 5},
                                               {5, 16, 5}}};

constexpr Duration openingTime = 400ms;
constexpr Duration growStagger = 30ms;
constexpr Duration hintDelayAfterAdding = 350ms;
/// From the start of the last collapse until just after its last cell has shrunk.
constexpr Duration lastCollapseTime = 340ms;

} // namespace

GuidedBoard::GuidedBoard(Application& app, float top, GuideEvents events)
    : Group(app.stage), app_(app), events_(std::move(events)), view_(addView(top)),
      hand_(view_.content().add<HandPointer>()), run_(app.stage.timeline()) {
    view_.tileTouched().listen(*this, [this](rules::TileIndex index) { touch(index); });
}

void GuidedBoard::createPuzzle() {
    stop();
    board_ = *rules::Board::fromLevelCode(levelCode, columns);
    view_.build(board_, {.skin = &numeros2Sheet});
    pair_ = 0;
    step_ = 0;
    selected_.reset();
    canTouch_ = true;
    // Reported directly, because step_ is already 0 and showMatchingPair() reports a step just
    // when it changes.
    events_.onStep(step_);
    pendingHint_ = run_.after(openingTime, [this] {
        showMatchingPair();
        pointAtFirstPair();
    });
}

void GuidedBoard::addNumbers() {
    view_.growTiles(board_, rules::addNumbers(board_), growStagger);
    pendingHint_ = run_.after(hintDelayAfterAdding, [this] { showMatchingPair(); });
}

void GuidedBoard::stop() {
    run_.cancelAll();
    hand_.stop();
    canTouch_ = false;
}

// Runs from the constructor's initialiser list while view_ is being made, so app_ and rowBounds_
// must stay declared before view_. A rowBounds_ declared later would be initialised after it was
// filled in here.
BoardView& GuidedBoard::addView(float top) {
    const ScreenMetrics& screen = app_.screen;
    const BoardGrid grid = BoardGrid::fit(columns, screen);
    rowBounds_ = Rect::fromCorner({screen.center().x - grid.width() / 2, top},
                                  {grid.width(), grid.span(rowsInSight) - padd});
    add<Image>("assets/img/marco.png", frameInTiles * grid.tileSize).setPosition(rowBounds_.center());
    const Rect window{screen.visible.left, top, screen.visible.right, top + rowsInSight * grid.tileSize + 5};
    return add<BoardView>(window, grid, ScrollOptions{.bounces = false});
}

void GuidedBoard::touch(rules::TileIndex index) {
    if (!canTouch_ || index == selected_)
        return;
    // A tile outside the current pair is ignored, and a first tile that is already selected stays
    // so.
    if (const GuidePair& pair = guidePairs[pair_]; index != pair.first && index != pair.second)
        return;
    if (selected_) {
        removePair(*std::exchange(selected_, std::nullopt), index);
        return;
    }
    selected_ = index;
    app_.audioModule.play(Sound::tapTile);
    TileView& tile = view_.tile(index);
    tile.setHinted(false);
    tile.setSelected(true);
    tile.bounce();
}

void GuidedBoard::removePair(rules::TileIndex first, rules::TileIndex second) {
    canTouch_ = false;
    pendingHint_.cancel();
    hand_.stop();
    view_.tile(first).setSelected(false);
    // touch() has cleared this hint already, but a delayed hint that fires between the two taps
    // sets it again.
    view_.tile(first).setHinted(false);
    view_.tile(second).setHinted(false);

    // The script holds only pairs that a path joins.
    const rules::Move move = *rules::checkPair(board_, first, second);
    showPointsBadge(*this, {.points = move.points,
                            .tileCenter = view_.tile(second).center(),
                            .tileSize = tileSize(),
                            .scale = app_.screen.pick(1.0f, PointsBadge::landscapeScale),
                            .area = app_.screen.safe});
    app_.audioModule.play(Sound::tileMatching2);
    // The rows are copied into the callback, since `move` is gone by the time the timer fires.
    run_.after(view_.removePair(first, second), [this, rows = move.rowsToDestroy] { destroyRows(rows); });
}

void GuidedBoard::destroyRows(const std::vector<rules::RowId>& rows) {
    const Collapse collapse = view_.destroyRows(rows);
    if (board_.rowCount() == 0)
        run_.after(lastCollapseTime, events_.onCleared);
    else
        run_.after(collapse.settleTime, [this] { nextPair(); });
}

void GuidedBoard::nextPair() {
    ++pair_;
    showMatchingPair();
    view_.fitBoardScroll();
    canTouch_ = true;
}

void GuidedBoard::showMatchingPair() {
    const GuidePair& pair = guidePairs[pair_];
    const bool isOnBoard = board_.isPlayable(pair.second);
    // After the sixth pair, pair_ is 6 and tile 18 is not on the board, so the step goes from 3 to
    // 4 and nothing is hinted. addNumbers() leaves pair_ alone; the next call finds tile 18, moves
    // on to step 5 and hints 13 and 18.
    const std::size_t step = isOnBoard ? pair.step : addStep;
    if (std::exchange(step_, step) != step)
        events_.onStep(step);
    if (isOnBoard) {
        view_.tile(pair.first).setHinted(true);
        view_.tile(pair.second).setHinted(true);
    }
}

void GuidedBoard::pointAtFirstPair() {
    // The hand is a child of the view's content, so the tile's centre is converted to that space.
    // The point lies below the centre: 54 units for a tile of 60.
    const auto under = [this](rules::TileIndex index) {
        return view_.content().toLocal(view_.tile(index).center()) + Vec2{0, 0.9f * tileSize()};
    };
    hand_.tapInTurn(under(guidePairs.front().first), under(guidePairs.front().second));
}

} // namespace quarvel
