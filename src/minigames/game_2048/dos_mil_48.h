// The scene of 2048 ("dos mil 48"). Every visit builds it anew from the stored record.
#pragma once

#include "app/scene_roles.h"
#include "engine/scene.h"
#include "minigames/game_2048/layout_2048.h"
#include "minigames/game_2048/stopwatch.h"
#include "rules/game_2048.h"

namespace quarvel {

class Application;
class EndPopup;
class GridView;
class Hud2048;
class Text;
class TouchButton;

/// A move takes its whole turn in the rules at once, so the game can be stored at any moment.
class DosMil48 : public Scene, public StateKeepingScene {
public:
    explicit DosMil48(Application& app);

    void didShow() override;
    void willHide() override;
    void didHide() override;
    void onBackListener() override;

    void getVariables() override;
    void resumeGame() override;

    const rules::Game2048& game() const { return game_; }

private:
    DosMil48(Application& app, const rules::GameData& record);

    void addSwipeArea();
    void addBackButton();
    TouchButton& addSoundButton();
    Text& addHint();

    /// Deals the stored game, unless a new one is asked for or there is none.
    void createPuzzle(bool isNewGame);
    void askForNewGame();

    void move(rules::Direction direction);
    void showMerges(const rules::Turn& turn);
    void afterMove(const rules::Turn& turn);
    void win();
    void lose();
    void hidePlayTexts();
    void playAgain();

    void leave();
    void requestInterstitial();

    Application& app_;
    Layout2048 layout_;
    rules::Game2048 game_;
    Stopwatch clock_;
    /// The steps of the turn being shown.
    Animation turn_;
    /// Whether the grid takes a move: from the deal on, but not during a turn or after the last one.
    bool isReady_ = false;
    /// While the new-game question is open.
    bool isAsking_ = false;

    TouchButton* soundButton_ = nullptr;
    Text* hint_ = nullptr;
    Hud2048* hud_ = nullptr;
    GridView* grid_ = nullptr;
    Ref<EndPopup> endPopup_;
};

} // namespace quarvel
