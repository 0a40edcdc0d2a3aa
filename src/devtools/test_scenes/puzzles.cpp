#include "devtools/test_scenes/puzzles.h"

#include "app/application.h"
#include "engine/image.h"
#include "engine/shapes.h"

#include <optional>

namespace quarvel {
namespace {

constexpr Size pictureSize = Size::square(500);
constexpr float cellSide = 100;
constexpr Vec2 topLeftCell{-200, -200};
constexpr Color red{1, 0, 0};
constexpr Duration stepTime = 50ms;
constexpr float swipeDistance = 20;

/// A unit vector along an axis, once the finger has gone far enough. A tie counts as vertical.
std::optional<Vec2> swipeDirection(Vec2 travel) {
    const float across = std::abs(travel.x);
    const float down = std::abs(travel.y);
    if (std::max(across, down) < swipeDistance)
        return std::nullopt;
    return across > down ? Vec2{travel.x / across, 0} : Vec2{0, travel.y / down};
}

} // namespace

Puzzles::Puzzles(Application& app) : Scene(app.stage), app_(app), cell_(topLeftCell) {
    const Vec2 center = app.screen.center();
    add<Image>("assets/img/puzzle.jpg", pictureSize).setPosition(center);

    cover_ = &add<Snapshot>(app.screen.visible.size());
    cover_->setPosition(center);
    cover_->add<Rectangle>(pictureSize, colors::black);

    cursor_ = &add<Rectangle>(Size::square(cellSide), red);
    cursor_->setPosition(center + cell_);

    // The cover is as large as the screen, so the scene is touched anywhere.
    onTouch([this](const Touch& touch) {
        followTouch(touch);
        return true;
    });
}

void Puzzles::followTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::began)
        isArmed_ = true;
    if (touch.phase != TouchPhase::moved || !isArmed_)
        return;
    if (const auto direction = swipeDirection(touch.travel())) {
        isArmed_ = false;
        app_.print("Ejecutando checkIfThereAreMove en 'moved' ");
        step(*direction);
    }
}

void Puzzles::step(Vec2 direction) {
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
