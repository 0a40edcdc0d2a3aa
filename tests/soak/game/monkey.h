// A player with no plan and no patience.
#pragma once

#include "rules/search.h"
#include "soak/game/recorded_game.h"

namespace quarvel {
class GameScene;
}

namespace quarvel::soak {

class Monkey {
public:
    Monkey(RecordedGame& game, rules::Random& random) : game_(game), random_(random) {}

    /// One event. Returns its kind.
    std::string_view act();
    /// The wait after an event, from none to seconds.
    void pause();
    /// For a finger that it has left on the screen.
    void liftFinger();

private:
    void tapPair();
    void tapTile();
    void tapButton();
    void tapPicture();
    void tapAnywhere();
    void doubleTap();
    void holdButton();
    void drag();
    void turnWheel();
    void pressBack();
    void pressKey();
    void suspendOrResume();
    void changeDate();
    void changeVideos();
    void openReminder();
    void restart();
    void kill();

    std::optional<rules::Pair> choosePair(const GameScene& scene);
    void tapOrScrollTo(const GameScene& scene, rules::TileIndex index);
    Vec2 anywhere();
    Vec2 anyButton();
    bool chance(int percent) { return random_.below(100) < percent; }

    RecordedGame& game_;
    rules::Random& random_;
    std::optional<Vec2> finger_;
};

} // namespace quarvel::soak
