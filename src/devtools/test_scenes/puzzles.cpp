/*
 * Hides a picture under a black cover and cuts a square out of it for each cell that the cursor
 * leaves or reaches. A swipe becomes a unit step, which moves the cell at once and the cursor
 * after it.
 */
#include "devtools/test_scenes/puzzles.h"

#include "app/application.h"
#include "app/widgets/swipe_area.h"
#include "engine/image.h"
#include "engine/shapes.h"

namespace quarvel {
namespace {

constexpr Size pictureSize = Size::square(500);
constexpr float cellSide = 100;
// The picture is five cells wide, so the first centre lies at -250 + 50 = -200.
constexpr Vec2 topLeftCell{-200, -200};
constexpr Color red{1, 0, 0};
constexpr Duration stepTime = 50ms;

} // namespace

Puzzles::Puzzles(Application& app) : Scene(app.stage), cell_(topLeftCell) {
    const Vec2 center = app.screen.center();
    add<Image>("assets/img/puzzle.jpg", pictureSize).setPosition(center);

    cover_ = &add<Snapshot>(app.screen.visible.size());
    cover_->setPosition(center);
    cover_->add<Rectangle>(pictureSize, colors::black);

    cursor_ = &add<Rectangle>(Size::square(cellSide), red);
    cursor_->setPosition(center + cell_);

    add<SwipeArea>(app.screen.visible, SwipeOptions{.onSwipe = [this, &app](rules::Direction direction) {
                       app.print("Ejecutando checkIfThereAreMove en 'moved' ");
                       step(unitStep(direction));
                   }});
}

void Puzzles::step(Vec2 direction) {
    // A swipe during a step stops the animation that would have cut this cell on arrival, so it is
    // cut before moving on.
    cutHole(cell_);
    cell_ = cell_ + direction * cellSide;
    const Vec2 goal = cover_->position() + cell_;
    cursor_->stopAnimations();
    cursor_->animate().to({.x = goal.x, .y = goal.y}, stepTime).call([this] { cutHole(cell_); });
}

void Puzzles::cutHole(Vec2 offset) {
    Rectangle& hole = cover_->add<Rectangle>(Size::square(cellSide));
    hole.setPosition(offset);
    hole.setBlendMode(BlendMode::cutOut);
}

} // namespace quarvel
