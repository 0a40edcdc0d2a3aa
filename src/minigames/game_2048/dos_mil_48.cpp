/*
 * Runs the scene of 2048. A swipe goes to the rules, which settle the whole turn at once, and the
 * grid and scores then play it out in timed steps. `isReady_` shuts the board meanwhile and opens
 * it again after the new tile. A won or lost game leaves it shut and shows a popup, whose button
 * deals the next board. Hiding the scene cancels the steps still to come and stores the game with
 * its playing time.
 */
#include "minigames/game_2048/dos_mil_48.h"

#include "app/application.h"
#include "app/sheets.h"
#include "app/texts/minimodule.h"
#include "app/widgets/shadow_text.h"
#include "app/widgets/swipe_area.h"
#include "minigames/game_2048/end_popups.h"
#include "minigames/game_2048/grid_view.h"
#include "minigames/game_2048/hud_2048.h"
#include "platform/calendar.h"

#include <utility>

namespace quarvel {
namespace {

// Loaded by the constructor and disposed of once the scene is hidden.
constexpr std::array ownSounds{Sound::negative, Sound::levelUp};

/// From the end of the slides to the new tile.
constexpr Duration newTileDelay = 50ms;
/// The smallest tile whose making shakes the cup.
constexpr int cupTile = 8;

// Falls while the game-over popup is still appearing, which takes until 550 ms, so its button does
// not yet accept a press.
constexpr Duration lossToInterstitial = 400ms;
constexpr std::chrono::seconds timeBetweenAds{180};

// Stops a fade still under way first, or two animations would drive the same alpha, as when a new
// deal follows closely on an ending.
void fadeTo(DisplayObject& object, float alpha) {
    object.stopAnimations();
    object.animate().to({.alpha = alpha}, 50ms);
}

int soundFrame(bool isOn) {
    return isOn ? SoundFrame::on : SoundFrame::off;
}

} // namespace

// Reads the record once, so that the game and its clock start from the same one.
DosMil48::DosMil48(Application& app) : DosMil48(app, rules::readGameData(app.sceneVariables.dosMil48)) {}

DosMil48::DosMil48(Application& app, const rules::GameData& record)
    : Scene(app.stage), app_(app), layout_(Layout2048::on(app.screen)), game_(record),
      clock_(app.platform.calendar, record.playTime) {
    for (const Sound sound : ownSounds)
        app.audioModule.load(sound);

    setScale(layout_.scale);
    addSwipeArea();
    addBackButton();
    soundButton_ = &addSoundButton();
    hint_ = &addHint();
    hud_ = &add<Hud2048>(app, layout_, [this] { askForNewGame(); });
    hud_->showScores(game_.score(), game_.bestScore());
    grid_ = &add<GridView>();
    grid_->setPosition(layout_.boardFrame.center());
}

// Refusing swipes while a turn is shown or a message box is open lets move() assume a settled
// board.
void DosMil48::addSwipeArea() {
    add<SwipeArea>(
        layout_.screen.visible,
        SwipeOptions{.accepts = [this] { return isReady_ && !app_.myModule.messageBoxes.isAnyOpen(); },
                     .onSwipe = [this](rules::Direction direction) { move(direction); },
                     .takesArrowKeys = app_.build.isSimulator});
}

void DosMil48::addBackButton() {
    auto& button = add<TouchButton>(app_, globalSheet, GlobalFrame::back, layout_.backButton.size());
    button.setPosition(layout_.backButton.center());
    button.onPress({.pressSound = std::nullopt, .releaseSound = Sound::tapBttn1}, [this] { leave(); });
}

TouchButton& DosMil48::addSoundButton() {
    auto& button = add<TouchButton>(app_, soundSheet, soundFrame(app_.sceneVariables.soundIndex),
                                    layout_.soundButton.size());
    button.setPosition(layout_.soundButton.center());
    // The icon is read back from the setting after the switch, so it shows what is in force.
    button.onPress({.pressSound = std::nullopt, .releaseSound = Sound::tapBttn1, .rest = 0ms}, [this] {
        app_.audioModule.setSoundOn(!app_.sceneVariables.soundIndex);
        soundButton_->face().setFrame(soundFrame(app_.sceneVariables.soundIndex));
    });
    return button;
}

Text& DosMil48::addHint() {
    constexpr float gap = 30;
    const Rect& frame = layout_.boardFrame;
    Text& hint =
        add<Text>(minimodule::dosMil48[app_.lang()].hint, shadowText(20, {.wrapWidth = frame.width()}));
    hint.place(anchor::top, {frame.center().x, frame.bottom + gap});
    // The hint greets only a player without a stored board. The first merge or a requested new
    // game fades it out.
    hint.setAlpha(game_.hasTiles() ? 0 : 1);
    return hint;
}

void DosMil48::didShow() {
    createPuzzle(false);
    app_.adsModule.showBanner();
}

void DosMil48::willHide() {
    // The rules already hold the finished turn, so cancelling loses only its animation, and the
    // stored board is complete.
    turn_.cancel();
    isReady_ = false;
    // A question about this board would make no sense over the next screen.
    if (std::exchange(isAsking_, false))
        app_.myModule.clearPopup();
    getVariables();
}

void DosMil48::didHide() {
    for (const Sound sound : ownSounds)
        app_.audioModule.dispose(sound);
    app_.scenes.removeScene(sceneName::dosMil48);
}

void DosMil48::onBackListener() {
    // When the new-game question is open, its onCleared then resets `isAsking_`, just as Cancel
    // does.
    app_.myModule.clearPopup();
}

void DosMil48::getVariables() {
    // A score of 0 means that nothing has merged yet, so the time spent so far is not counted.
    // Either way the clock no longer runs on after storing, and a game that continues needs
    // resumeGame().
    if (game_.score() > 0)
        clock_.stop();
    else
        clock_.reset();
    app_.sceneVariables.dosMil48 = rules::writeGameData(game_.store(clock_.elapsed()));
}

void DosMil48::resumeGame() {
    // After a win or loss the clock stays stopped, so time spent on the end popup is not added.
    if (!game_.isWon() && !game_.isLost())
        clock_.start();
}

// A game can end behind the new-game question, so this clears away a turn and a popup as well.
void DosMil48::createPuzzle(bool isNewGame) {
    // Must come before the deal, or a pending step would finish merges or add a tile on the new
    // board.
    turn_.cancel();
    endPopup_.remove();
    // A stored board keeps its score and the playing time that the clock was built with.
    if (isNewGame || !game_.hasTiles()) {
        game_.newGame(app_.random);
        clock_.reset();
    }
    grid_->deal(game_.tiles());
    hud_->showScores(game_.score(), game_.bestScore());
    fadeTo(*hud_, 1);
    fadeTo(*soundButton_, 1);
    if (isNewGame)
        fadeTo(*hint_, 0);
    clock_.start();
    isReady_ = true;
}

void DosMil48::askForNewGame() {
    requestInterstitial();
    const minimodule::Texts2048& texts = minimodule::dosMil48[app_.lang()];
    const minimodule::Buttons& buttons = minimodule::bttns[app_.lang()];
    const auto answered = guard([this] { isAsking_ = false; });
    const auto startOver = guard([this] {
        isAsking_ = false;
        createPuzzle(true);
    });
    // Tells willHide() that the open popup is this scene's own. Every way of closing the question
    // resets it, so a popup of someone else's is not cleared by mistake.
    isAsking_ = true;
    app_.myModule.muestraPopup({.title = texts.newGame,
                                .text = texts.newGameQuestion,
                                .buttons = {{buttons.cancel, answered}, {buttons.confirm, startOver}},
                                .onCleared = answered});
}

void DosMil48::move(rules::Direction direction) {
    const rules::Turn turn = game_.playTurn(direction, app_.random);
    // A swipe that shifts nothing ends here, before `isReady_` is lowered, as no later step would
    // raise it again.
    if (turn.slides.empty())
        return;
    isReady_ = false;
    grid_->slide(turn.slides, direction);
    showMerges(turn);

    // The steps keep their own copies of the turn, because this one is gone by the time they run.
    turn_ = after(GridView::slideTime, [this, turn] { grid_->finishMerges(turn.slides); });
    // A win goes straight from the merges to the popup, without showing a new tile. Otherwise the
    // tile follows 50 ms after the slides.
    if (game_.isWon())
        turn_.call([this] { win(); });
    else
        turn_.wait(newTileDelay).call([this, turn] { afterMove(turn); });
}

// A slide with a receiver is a merge. Receivers of 4 and 8 give 8, which updates the scores and
// shakes the cup, while a lone 4 only updates the scores. With no merge the largest stays 0 and
// there is nothing to show.
void DosMil48::showMerges(const rules::Turn& turn) {
    int largestMade = 0;
    for (const rules::Slide& slide : turn.slides)
        largestMade = std::max(largestMade, slide.receiver ? slide.receiver->value : 0);
    if (largestMade == 0)
        return;
    hud_->showScores(game_.score(), game_.bestScore());
    fadeTo(*hint_, 0);
    if (largestMade >= cupTile)
        hud_->shakeCup();
}

void DosMil48::afterMove(const rules::Turn& turn) {
    if (turn.added)
        grid_->addTile(*turn.added);
    // Checked once the new tile is on the grid, so that the player sees the full board that ended
    // the game.
    if (game_.isLost())
        lose();
    else
        isReady_ = true;
}

void DosMil48::win() {
    // Stopped before the time is read, so the popup shows the final figure.
    clock_.stop();
    hidePlayTexts();
    const WinPopup2048::Result result{.moves = game_.playMoves(), .playTime = clock_.elapsed()};
    endPopup_ = add<WinPopup2048>(app_, layout_, result, [this] {
        requestInterstitial();
        playAgain();
    });
    app_.audioModule.play(Sound::levelUp);
    app_.saveProgress();
}

void DosMil48::lose() {
    clock_.stop();
    hidePlayTexts();
    auto& popup = add<GameOverPopup2048>(app_, layout_, game_.score(), [this] { playAgain(); });
    endPopup_ = popup;
    const Rect title = popup.titleBounds();
    // The sound button gives way where the title would run into it. createPuzzle() fades it in
    // again.
    if (title.left < layout_.soundButton.right && title.top < layout_.soundButton.bottom)
        fadeTo(*soundButton_, 0);
    app_.audioModule.play(Sound::negative);
    after(lossToInterstitial, [this] { requestInterstitial(); });
    app_.saveProgress();
}

void DosMil48::hidePlayTexts() {
    fadeTo(*hint_, 0);
    fadeTo(*hud_, 0);
}

void DosMil48::playAgain() {
    // The new board is dealt only when the popup has faded out, and createPuzzle() then removes
    // the popup.
    endPopup_->dismiss([this] { createPuzzle(true); });
}

// A run that starts in this scene has only the loading bar behind it.
void DosMil48::leave() {
    requestInterstitial();
    const std::string& previous = app_.scenes.previousName();
    // From any other scene, leaving goes back to where the player came from.
    app_.scenes.gotoScene(previous == sceneName::loadingScene ? sceneName::miniScene : previous);
}

void DosMil48::requestInterstitial() {
    // With no ad shown yet the request goes out at once. After one at 1000 s, a request at 1179 s
    // is dropped and one at 1180 s passes.
    const auto lastAd = app_.adsModule.timeAdDisplayed();
    if (!lastAd || app_.platform.calendar.now() - *lastAd >= timeBetweenAds)
        app_.adsModule.loadInterstitial();
}

} // namespace quarvel
