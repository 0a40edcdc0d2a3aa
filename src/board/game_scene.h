// The play scene of all three modes: it wires its pieces together, builds boards and follows the life cycle.
#pragma once

#include "app/scene_roles.h"
#include "board/play/board_store.h"
#include "board/play/item_actions.h"
#include "board/play/tile_input.h"
#include "engine/scene.h"

namespace quarvel {

class GameScene : public Scene, public PlayScene {
public:
    /// The scene `game`.
    explicit GameScene(Application& app);
    GameScene(Application& app, PlayDescription description);

    void saveBoard() override;
    void manageTime(ClockState state) override;

    void willShow() override;
    void didShow() override;
    void willHide() override;
    void didHide() override;
    void onBackListener() override;

    const PlayContext& play() const { return play_; }

protected:
    /// Takes the tips away, stops the clock and stores the high scores.
    void stopPlay();
    /// From the settings panel.
    virtual void goToMenu();
    /// The first thing that happens on a board that has been built.
    virtual void openBoard(Build build, bool isRestored);
    virtual bool takesBackKey() const;
    /// Puts the line above the board into the current language.
    virtual void wordLabels();

private:
    SettingsOptions settingsOptions();
    PauseActions pauseActions();
    void wireTopBar();
    /// Whether the player may turn away from the board, to the settings or to another scene.
    bool canStepOut() const;

    bool needsNewBoard() const;
    bool skinWasChanged() const;
    void createPuzzle(Build build);
    /// Returns false when the level cannot be read, which leaves the board empty.
    bool dealLevel(Build build);
    void showBoard();
    void markBreakInPlay();
    void showRate();
    void updateLanguage();

    Application& app_;
    const PlayDescription description_;
    PlayScreen screen_;
    PlayState state_;
    TileMarks marks_;
    const PlayContext play_{app_, screen_, state_, marks_, description_.portal};

    BoardStore store_;
    ItemTipCue itemTip_{play_};
    LevelEnding ending_;
    MoveSearch search_{play_, ending_};
    MovePlayback playback_{play_, search_, ending_, itemTip_};
    TileInput tileInput_{play_, playback_};
    ItemActions itemActions_{play_, description_.items, playback_, search_};
    SettingsPanel& settings_;

    /// The tile skin that the board was built with; nothing before the first build.
    std::optional<int> skin_;
    /// A restored board gets its move search once the scene is in sight, where a loss can be pictured.
    bool isSearchDue_ = false;
    bool isShown_ = false;
};

} // namespace quarvel
