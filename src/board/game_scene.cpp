/*
 * Takes the player from board to board: createPuzzle() clears what the last board left, restores
 * or deals a level, draws it and opens it for play. The life cycle decides when that happens:
 * willShow() builds a board or goes on with the present one, and willHide() stops play and saves.
 * The top bar, the settings panel and the level's ending reach back into the scene through
 * callbacks that capture it. The clock hears of play through description_.keepTime(), the portal
 * through its own start and stop calls.
 */
#include "board/game_scene.h"

#include "app/application.h"
#include "app/sheets.h"
#include "app/store/reachability.h"
#include "platform/calendar.h"

#include <utility>

namespace quarvel {

GameScene::GameScene(Application& app) : GameScene(app, describeGame(app)) {}

// Members are built in the order of their declaration, not of this list. That order matters: play_
// binds to screen_, state_ and marks_, and settingsOptions() reads description_. The parameter has
// been moved from by then, so the later initializers use description_ instead.
GameScene::GameScene(Application& app, PlayDescription description)
    : Scene(app.stage), app_(app), description_(std::move(description)), screen_(app, *this, description_),
      state_(app, description_.level, app.stage.timeline()), marks_(screen_.board),
      store_(app, description_.record),
      ending_(play_, {.onEnded = [this] { description_.keepTime(PlayEvent::levelEnded); },
                      .keepPicture = description_.record.keepPicture,
                      .nextLevel = [this] { createPuzzle(Build::next); },
                      .restart = [this] { createPuzzle(Build::restart); }}),
      settings_(add<SettingsPanel>(app, screen_.settingsDim, settingsOptions())) {
    wireTopBar();
    screen_.board.tileTouched().listen(*this, [this](rules::TileIndex index) { tileInput_.touch(index); });
    app.languageChanged.listen(*this, [this](Language) { updateLanguage(); });
}

void GameScene::saveBoard() {
    store_.save(state_.level);
}

void GameScene::manageTime(ClockState state) {
    description_.keepTime(state == ClockState::pause ? PlayEvent::paused : PlayEvent::resumed);
}

void GameScene::willShow() {
    screen_.itemBar.hideSwapBombModes();
    if (needsNewBoard()) {
        // needsNewBoard() has already read the flag. Clearing it lets a later return from the
        // tutorial keep the board.
        app_.sceneVariables.primeraVez = false;
        createPuzzle(Build::entry);
    } else {
        // didHide() reported the stop and hid the banner when the scene was left, so a board that
        // is kept needs both undone here.
        play_.portal.gameplayStart();
        showRate();
        app_.adsModule.showBanner();
    }
    updateLanguage();
}

void GameScene::didShow() {
    description_.keepTime(PlayEvent::shown);
    isShown_ = true;
    // The flag is cleared as it is read, so a restored board is searched once and not again each
    // time the scene comes back into sight.
    if (std::exchange(isSearchDue_, false))
        search_.conclude(state_.level.outcome());
}

// Only the current scene is asked to save when the application closes, so the board is saved on every way
// out.
void GameScene::willHide() {
    stopPlay();
    saveBoard();
}

void GameScene::didHide() {
    isShown_ = false;
    app_.adsModule.hideBanner();
    play_.portal.gameplayStop();
}

void GameScene::onBackListener() {
    // The order counts, because the last two conditions also act. A press that clearPopup()
    // answers never reaches closeTopmost(), and one that either answers does not open the
    // settings.
    if (!isShown_ || !takesBackKey() || app_.myModule.clearPopup() || settings_.closeTopmost())
        return;
    // A lost level has already been turned away by takesBackKey(), so only the won one is left to
    // exclude.
    if (state_.level.outcome() != LevelOutcome::won && !app_.myModule.messageBoxes.isAnyOpen())
        settings_.open();
}

void GameScene::stopPlay() {
    screen_.firstLevelTip.discard();
    itemTip_.removeSnapshot();
    app_.myModule.clearPopup();
    description_.keepTime(PlayEvent::hidden);
    app_.myModule.highScores.save();
}

void GameScene::goToMenu() {
    app_.scenes.gotoScene(sceneName::menu);
}

void GameScene::openBoard(Build build, bool isRestored) {
    // Assigned for a new board too, which drops a search still owed to a restored board that was
    // replaced before it came into sight.
    isSearchDue_ = isRestored;
    // A restored board may have no way on, so that is booked first. The item tip is offered on a
    // newly dealt board, but not when the same level is restarted.
    if (isRestored)
        state_.level.bookLossIfStuck();
    else if (build != Build::restart)
        itemTip_.offer();
}

bool GameScene::takesBackKey() const {
    return !itemTip_.isActive() && state_.level.outcome() != LevelOutcome::lost;
}

void GameScene::wordLabels() {
    screen_.labels.wordLevel(app_.lang());
    screen_.labels.wordBest(app_.lang());
}

SettingsOptions GameScene::settingsOptions() {
    // description_ is const and its settings cannot know this scene, so the pause actions are put
    // into a copy.
    SettingsOptions options = description_.settings;
    options.pause = pauseActions();
    return options;
}

PauseActions GameScene::pauseActions() {
    return {.onPaused = [this] { manageTime(ClockState::pause); },
            .onResumed =
                [this] {
                    play_.portal.gameplayStart();
                    manageTime(ClockState::resume);
                },
            .onRestartChosen =
                [this] {
                    // Choosing a restart and carrying it out are two callbacks. The hold covers
                    // the old board in the time between them.
                    state_.gate.hold(InputGate::Cause::restart);
                    screen_.itemBar.hideSwapBombModes();
                },
            .onRestart = [this] { createPuzzle(Build::restart); },
            .onMenu = [this] { goToMenu(); }};
}

// A button acts 100 ms after its release, by when a move may have ended the level.
void GameScene::wireTopBar() {
    const auto wire = [this](TouchButton& button, Sound sound, Duration rest, Callback action) {
        button.onPress({.pressSound = sound, .rest = rest, .accepts = [this] { return state_.canPress(); }},
                       [this, action = std::move(action)] {
                           // Asked when the action is due, not when the button is pressed: an
                           // accepted press does nothing if the level has ended, a tip has
                           // appeared or a message box has opened since.
                           if (canStepOut())
                               action();
                       });
    };
    wire(screen_.topBar.settings, Sound::tapBttn2, 300ms, [this] {
        play_.portal.gameplayStop();
        settings_.open();
    });
    wire(screen_.topBar.skins, Sound::tapBttn1, 500ms,
         [this] { app_.scenes.gotoScene(sceneName::skinScene); });
    wire(screen_.topBar.help, Sound::tapBttn1, 100ms, [this] { app_.scenes.gotoScene(sceneName::tutorial); });
}

bool GameScene::canStepOut() const {
    return state_.level.isRunning() && !itemTip_.isActive() && !app_.myModule.messageBoxes.isAnyOpen();
}

// Until showBoard() has run once, skin_ is empty and a board is needed in any case. After that the
// previous scene decides: the tutorial asks for one only while primeraVez is set, the skin scene
// only after a change of skin, the score scene never, and any other scene always.
bool GameScene::needsNewBoard() const {
    const std::string& previous = app_.scenes.previousName();
    if (!skin_)
        return true;
    if (previous == sceneName::tutorial)
        return app_.sceneVariables.primeraVez;
    if (previous == sceneName::skinScene)
        return skinWasChanged();
    return previous != sceneName::scoreScene;
}

// False before the first build, so a first entry is not taken for a change of skin.
bool GameScene::skinWasChanged() const {
    return skin_ && *skin_ != app_.sceneVariables.numerosTile;
}

void GameScene::createPuzzle(Build build) {
    // Worked out before showBoard() stores the current skin in skin_, after which skinWasChanged()
    // would be false. A board that is rebuilt for a new skin thus counts as a break, although its
    // build is an entry.
    const bool isBreakInPlay = build != Build::entry || skinWasChanged();
    const rules::Mode mode = app_.myModule.mode;
    state_.reset();
    marks_.forget();
    itemTip_.removeSnapshot();
    screen_.clearEffects();
    // A notification, or settings opened with the last move, can lead away from a win that is still shown.
    if (build != Build::next)
        screen_.winSequence.clear();

    // Only an entry may take up a stored board. A restart or a next level deletes it, so that it
    // cannot be loaded in place of the new one. In the level editor an entry neither loads nor
    // deletes it.
    std::optional<rules::SavedBoard> saved;
    if (build != Build::entry)
        app_.myModule.saves.clearBoard(mode);
    else if (!app_.isLevelEditor)
        saved = store_.load(mode);
    const bool isRestored = saved.has_value();
    if (isRestored)
        state_.level.restore(*std::move(saved));
    // dealLevel() runs only when nothing was restored; otherwise it would begin a new level over
    // the restored one.
    const bool isBuilt = isRestored || dealLevel(build);
    showBoard();
    // An unreadable level is still drawn, as an empty board, but gets no cup, ad, tip or
    // boardBuilt event.
    if (!isBuilt)
        return;

    state_.after(500ms, [this] { screen_.labels.playCup(); });
    if (isBreakInPlay)
        markBreakInPlay();
    else
        play_.portal.gameplayStart();
    openBoard(build, isRestored);
    description_.keepTime(PlayEvent::boardBuilt);
}

bool GameScene::dealLevel(Build build) {
    const rules::Mode mode = app_.myModule.mode;
    const rules::Result<rules::Board> board =
        description_.level.deal(mode, app_.myModule.progress.lastLevel[mode]);
    // Also runs on failure, with an empty board, so that showBoard() does not draw the level
    // before it.
    state_.level.begin(board.valueOr({}), build);
    if (board)
        return true;
    app_.print("Cannot read the level of " + board.error());
    app_.myModule.muestraPopup({.title = language::oops, .text = language::generalError[app_.lang()]});
    return false;
}

void GameScene::showBoard() {
    const RunningLevel& level = state_.level;
    const Progress& progress = app_.myModule.progress;
    const GoalArt goalArt = description_.look.goalArt(level.mode());
    // Set before the build below dereferences it, and kept as what skinWasChanged() compares with.
    skin_ = app_.sceneVariables.numerosTile;
    screen_.board.build(level.board(), {.skin = &numerosSheet(*skin_), .goalFile = goalArt.tile});

    screen_.topBar.goals.show(goalArt);
    screen_.topBar.goals.setCount(level.board().goalCount());
    screen_.labels.showLevel(level.mode(), level.number(), app_.platform.calendar.today());
    screen_.labels.wordLevel(app_.lang());
    screen_.labels.setScore(level.score());
    screen_.labels.setBest(progress.bestScore[level.mode()]);
    screen_.itemBar.hideSwapBombModes();
    screen_.itemBar.arrange(level.mode());
    screen_.itemBar.showCounts();
}

// Between two boards comes an ad where there can be one, and otherwise the request for a rating.
void GameScene::markBreakInPlay() {
    // The portal's ads take precedence. The ads module is tried only outside the web build and
    // only with a provider, so one break leads to an ad request or a rating request, not to both.
    if (play_.portal.hasAds())
        play_.portal.loadInterstitial(false);
    else if (!app_.build.isWeb() && isReachable(app_) != false && app_.adsModule.provider())
        app_.adsModule.loadInterstitial();
    else
        showRate();
}

void GameScene::showRate() {
    description_.showRate(state_.level.number());
}

// Runs on every willShow() as well as on a change of language, so this is also where a first level
// tip that is no longer wanted is removed.
void GameScene::updateLanguage() {
    screen_.firstLevelTip.refresh(app_);
    wordLabels();
    screen_.itemBar.updateLanguage(app_.lang());
    screen_.notice.updateLanguage(app_.lang());
}

} // namespace quarvel
