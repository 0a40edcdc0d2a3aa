// The test scene "puzzles": swipes move a cursor that uncovers a picture.
#pragma once

#include "engine/scene.h"

namespace quarvel {

class Application;

class Puzzles : public Scene {
public:
    explicit Puzzles(Application& app);

private:
    void step(Vec2 direction);
    void cutHole(Vec2 offset);

    /// Centred on the screen, like the picture.
    Snapshot* cover_ = nullptr;
    DisplayObject* cursor_ = nullptr;
    /// The cell that the cursor is in or on its way to, from the picture's centre. A swipe during a step
    /// counts from here, which keeps the cursor on the grid.
    Vec2 cell_;
};

} // namespace quarvel
