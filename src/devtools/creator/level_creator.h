// The scene `levelCreator`: joins Classic levels, lets goals and locks be marked, and has the result played.
#pragma once

#include "engine/scene.h"

namespace quarvel {

class Application;
class LevelDraft;
class MarkPalette;

class LevelCreator : public Scene {
public:
    explicit LevelCreator(Application& app);

private:
    void addCountScreen();
    void join(int count);
    void addBoardScreen(LevelDraft draft);
    void check(const LevelDraft& draft);

    Application& app_;
    MarkPalette& palette_;
    Group& countScreen_ = add<Group>();
};

} // namespace quarvel
