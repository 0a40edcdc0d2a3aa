/*
 * Draws coloured lines along both directions of diagonals over the rows in sight and takes them
 * away while the board moves. isOn_ holds the player's choice, and diagGuide_ holds the lines,
 * which come and go while the guide stays on. Scroll and release events of the board drive
 * suspend() and resume(), and each return draws the lines anew, since other rows may be in sight.
 */
#include "board/hud/diagonal_guide.h"

#include "engine/shapes.h"
#include "engine/stage.h"

#include <array>
#include <numbers>

namespace quarvel {
namespace {

constexpr Duration fadeTime = 200ms;
constexpr int fewestRows = 3;
constexpr int rowsWithoutGuide = 2;
constexpr float lineThickness = 1.5f;
/// Lies under each line: on a pale tile, added light alone would turn every colour white.
constexpr Color shadeColor = colors::black.withAlpha(0.7f);
constexpr std::array<Color, 6> lineColors{{{1, 0, 1}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}};

/// The place of the first row that is wholly in sight.
int topPlace(const BoardView& board) {
    constexpr float slack = 5;
    // A scroll of up to 5 counts as none. Rounding up would otherwise drop the top row for a tiny
    // offset: with a pitch of 40, a scroll of 3 would give place 1, while 50 rightly gives 2.
    const float scrolled = board.scrollDistance();
    return scrolled > slack ? static_cast<int>(std::ceil(scrolled / board.grid().pitch())) : 0;
}

} // namespace

DiagonalGuide::DiagonalGuide(Stage& stage, BoardView& board) : Group(stage), board_(board) {
    board.tileReleased().listen(*this, [this] { resume(); });
    board.events().listen(*this, [this](ScrollEvent event) {
        if (event == ScrollEvent::moved)
            suspend();
        else if (event == ScrollEvent::stopped)
            resume();
    });
}

void DiagonalGuide::toggle() {
    // With two rows this sets the guide to off even if it was off before, and switched() still
    // tells its listeners so.
    setOn(!isOn_ && board_.rowCount() != rowsWithoutGuide);
    if (isOn_)
        showDiagGuide();
    else
        suspend();
}

void DiagonalGuide::takeDown() {
    setOn(false);
    diagGuide_.remove();
}

void DiagonalGuide::suspend() {
    resuming_.cancel();
    // A fade that is under way is left to finish, so repeated scroll events do not start it over.
    if (!diagGuide_ || fading_.isRunning())
        return;
    diagGuide_->stopAnimations();
    fading_ = diagGuide_->animate().to({.alpha = 0}, fadeTime).thenRemove();
}

void DiagonalGuide::resume(Duration delay) {
    // A newer call replaces the one still waiting. The delayed call checks isOn_ again, as the
    // guide may have been turned off meanwhile.
    resuming_.cancel();
    if (!isOn_)
        return;
    if (delay > 0ms)
        resuming_ = after(delay, [this] { resume(); });
    else
        showDiagGuide();
}

void DiagonalGuide::resumeOnFewerRows(Duration delay) {
    if (board_.rowCount() == rowsWithoutGuide)
        takeDown();
    else
        resume(delay);
}

void DiagonalGuide::setOn(bool isOn) {
    isOn_ = isOn;
    switched_.emit(isOn);
}

void DiagonalGuide::showDiagGuide() {
    diagGuide_.remove();
    diagGuide_ = add<Group>();
    diagGuide_->setAlpha(0);
    diagGuide_->animate().to({.alpha = 1}, fadeTime);

    // From a row at an odd place on, the lines leave out the bottom row.
    const int place = topPlace(board_);
    // With 10 rows, place 3 leaves 10 - 3 - 1 = 6 rows, as many as place 4 does.
    const int rowsBelow = board_.rowCount() - place - place % 2;
    if (rowsBelow < fewestRows)
        return;
    const Vec2 firstCell = board_.cellCenter({.place = place});
    const float room = board_.stageBounds().bottom - firstCell.y;
    // Rows below the board's visible end get no lines: a room of 100 with a pitch of 40 allows 3
    // rows, the last one partly in sight.
    addLines(firstCell, std::min(rowsBelow, static_cast<int>(std::ceil(room / board_.grid().pitch()))));
}

// Diagonal n holds the cells whose column and row add up to n. The first and the last are single corners.
void DiagonalGuide::addLines(Vec2 firstCell, int rows) {
    const BoardGrid& grid = board_.grid();
    const float mirrorX = stage().screen().center().x;
    Group& shades = diagGuide_->add<Group>();
    Group& lines = diagGuide_->add<Group>();
    lines.setBlendMode(BlendMode::additive);
    // With 9 columns and 6 rows the sums run from 0 to 13, and lines are drawn for 1 to 12.
    for (int diagonal = 1; diagonal < grid.columns + rows - 2; ++diagonal) {
        // In that example, diagonal 10 runs from row 2, column 8 to row 5, column 5. Its centre
        // lies at row 3.5 and column 6.5, and its length is four tile diagonals.
        const int firstRow = std::max(diagonal - grid.columns + 1, 0);
        const int lastRow = std::min(diagonal, rows - 1);
        const float down = grid.span(firstRow + lastRow) / 2;
        const Vec2 center = firstCell + Vec2{grid.span(diagonal) - down, down};
        const float length =
            static_cast<float>(lastRow - firstRow + 1) * grid.tileSize * std::numbers::sqrt2_v<float>;
        const Color color = lineColors[static_cast<std::size_t>(diagonal) % lineColors.size()];

        for (const float side : {-1.0f, 1.0f}) {
            for (const auto& [layer, fill] : {std::pair{&shades, shadeColor}, std::pair{&lines, color}}) {
                auto& line = layer->add<Rectangle>(Size{length, lineThickness}, fill);
                // Side -1 keeps the centre and side 1 reflects it in the middle of the screen:
                // with mirrorX 160, a centre at 100 gives 100 and 220. This fits the cells only
                // while the board is centred on the screen.
                line.setPosition({mirrorX + side * (mirrorX - center.x), center.y});
                line.setRotation(side * 45);
            }
        }
    }
}

} // namespace quarvel
