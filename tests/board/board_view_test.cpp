/*
 * Drives a BoardView on a test stage without the game around it, and compares tile positions,
 * settle times, touches and draw lists with figures worked out by hand. The rules board changes
 * first; the view is then told which rows go or which tiles grow.
 */
#include "app/sheets.h"
#include "board/view/board_view.h"
#include "engine/stage_fixture.h"
#include "rules/moves.h"

#include <string>

namespace quarvel {
namespace {

using testing::ElementsAre;

/// Three columns of 38-unit tiles, so rows are 40 apart, in a window five rows high.
class BoardViewTest : public StageFixture {
protected:
    void build(std::string_view levelCode) {
        board = *rules::Board::fromLevelCode(levelCode, 3);
        view.build(board, {.skin = &numeros1Sheet});
    }

    /// Bombs the only live tile of a row, and starts the row's collapse.
    Collapse clearRowOf(rules::TileIndex index) {
        return view.destroyRows(rules::bombTile(board, index)->rowsToDestroy);
    }

    void expectTilesInTheirCells() {
        for (const rules::TileIndex index : board.tileIndices())
            EXPECT_EQ(view.tile(index).center(), view.cellCenter(*board.cellOf(index))) << "tile " << index;
    }

    rules::Board board;
    BoardView& view = root.add<BoardView>(Rect{0, 0, 400, 200}, BoardGrid{.columns = 3, .tileSize = 38});
};

TEST_F(BoardViewTest, CollapsesAndAddsThatOverlapLeaveEveryRowInItsPlace) {
    for (const Duration gap : {0ms, 100ms, 420ms, 600ms}) {
        build("10023450067890||11111");
        clearRowOf(1);
        wait(gap);
        // Tile numbers run from 1 and stay with their tiles: 7 still names the 5 after the first
        // row is gone.
        clearRowOf(7);
        wait(gap);
        clearRowOf(13);
        view.growTiles(board, rules::addNumbers(board), 20ms);
        wait(1s);

        ASSERT_EQ(board.levelCode(), "234678234678");
        expectTilesInTheirCells();
        EXPECT_FALSE(stage.idleTime()) << "something still ticks";
    }
}

TEST_F(BoardViewTest, ACollapseSettlesAtOnceWhenTheBottomRowGoes) {
    build("100234500||1111");
    // Rows count from 1, so the last of the three goes too, and the settle time is 0 although the
    // middle row slides.
    const Collapse both = view.destroyRows(std::array{1, 3});
    EXPECT_TRUE(both.slides);
    EXPECT_EQ(both.settleTime, 0ms);

    build("100234500||1111");
    EXPECT_FALSE(clearRowOf(7).slides);
    EXPECT_EQ(clearRowOf(1).settleTime, 490ms);
}

TEST_F(BoardViewTest, ReportsTheTileUnderTheFingerAndGivesDragsToTheScroll) {
    build(std::string(60, '1'));
    std::vector<rules::TileIndex> touched;
    int releases = 0;
    view.tileTouched().listen(view, [&](rules::TileIndex index) { touched.push_back(index); });
    view.tileReleased().listen(view, [&] { ++releases; });

    view.scrollTo(400);
    // The three 40-unit columns are centred in 400, so x 240 is the third. At scroll 400, y 20 is
    // in row 10 counted from 0: 10 * 3 + 2, plus 1, is tile 33. The next tap misses the columns.
    tap({240, 20});
    tap({300, 20});
    stage.touch(TouchPhase::began, {160, 100});
    stage.touch(TouchPhase::moved, {160, 70});
    stage.touch(TouchPhase::cancelled, {160, 70});

    EXPECT_THAT(touched, ElementsAre(33, 37));
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(view.scrollDistance(), 420);
}

TEST_F(BoardViewTest, AHintDoesNotLeaveABoardThatWasPulledPastAnEndThere) {
    build(std::string(18, '1'));
    view.scrollTo(100);
    // Six rows are 240 high in a window of 200, so scrolling ends at 40. The pair is in sight at
    // either end.
    view.scrollToShow(7, 8);
    wait(1s);
    EXPECT_EQ(view.scrollDistance(), 40);

    view.scrollTo(-100);
    view.scrollToShow(7, 8);
    wait(1s);
    EXPECT_EQ(view.scrollDistance(), 0);
}

TEST_F(BoardViewTest, DrawsOnlyTheRowsInSightWithOneBatchForEachPicture) {
    std::string levelCode;
    for (int row = 0; row < 500; ++row)
        levelCode += "1bc";
    build(levelCode);
    // 4020 cuts a row at both edges, so six rows show instead of five, each with 3 tiles of 2
    // quads.
    view.scrollTo(4020);

    const DrawList& frame = stage.frame();
    EXPECT_EQ(frame.commands.size(), 4U);
    EXPECT_EQ(frame.vertices.size(), 6U * 3 * 2 * 6);
}

} // namespace
} // namespace quarvel
