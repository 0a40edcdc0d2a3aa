/*
 * Runs the code-breaking scene: keypad presses change `game_`, and the board and keypad are
 * redrawn from it after each accepted change. A submitted try can end the game, which updates
 * `stats_`, saves them as text in the scene variables and opens the statistics popup. The popup
 * leads to the menu or to a new puzzle. New puzzles and cleared boards go through `clearBoard()`,
 * which also drops a popup that is waiting or open. Showing the scene deals a new code unless the
 * player returns from the help scene to a board that is still active.
 */
#include "minigames/secret_code/secret_code.h"

#include "app/application.h"
#include "app/sheets.h"
#include "app/texts/language.h"
#include "app/widgets/header_bar.h"
#include "minigames/secret_code/code_board.h"
#include "minigames/secret_code/code_keypad.h"
#include "minigames/secret_code/stats_popup.h"

namespace quarvel {
namespace {

constexpr float headerToBoard = 20;
constexpr float boardToKeypad = 40;

} // namespace

// The members are built in the order of the header's declarations. `addHeaderControls()` already
// uses `header_`, and `addKeypad()` uses `game_`, so those two have to be declared before `title_`
// and `keypad_`.
SecretCode::SecretCode(Application& app)
    : Scene(app.stage), app_(app), game_(rules::drawSecretCode(app.random)),
      stats_(rules::CodeStats::parse(app.sceneVariables.secretCodeStr)),
      header_(add<HeaderBar>(app, HeaderOptions{.isCompactInLandscape = false})), title_(addHeaderControls()),
      board_(add<CodeBoard>()), keypad_(addKeypad()) {
    layOut();
}

Text& SecretCode::addHeaderControls() {
    header_.addLeftButton(GlobalFrame::back).onPress({.rest = 200ms}, [this] {
        clearBoard();
        app_.scenes.gotoScene(sceneName::miniScene);
    });
    header_.addRightButton(GlobalFrame::help).onPress({.rest = 200ms}, [this] {
        app_.scenes.gotoScene(sceneName::howToSecret);
    });
    return header_.addTitle("");
}

CodeKeypad& SecretCode::addKeypad() {
    return add<CodeKeypad>(app_, game_,
                           CodeKeypadActions{.onDigit = [this](int digit) { placeDigit(digit); },
                                             .onDelete = [this] { removeLastDigit(); },
                                             .onSubmit = [this] { submitTry(); }});
}

// The keypad goes under the board, or beside it on a screen so low that it would be out of reach there.
void SecretCode::layOut() {
    const float centerX = app_.screen.center().x;
    const float top = header_.bottom() + headerToBoard;
    const float room = app_.screen.safe.bottom - top;
    // Portrait screens take the stacked form even when the room is short; only landscape is tested
    // for height. With a room of 500, a board of 300 and a keypad of 200 need 540 and go side by
    // side.
    if (!app_.screen.isLandscape() || board_.height() + boardToKeypad + keypad_.height() <= room) {
        board_.setPosition({centerX, top + board_.height() / 2});
        keypad_.setPosition({centerX, board_.bounds().bottom + boardToKeypad + keypad_.height() / 2});
        return;
    }
    const float boardRoom = room - headerToBoard;
    // The scale is set before the position because `bounds().right` below must already be that of
    // the scaled board. A room of 500 leaves 480 for the board, so one 600 high is scaled to 0.8,
    // and a small board is not enlarged.
    board_.setScale(std::min(boardRoom / board_.height(), 1.0f));
    const float centerY = top + boardRoom / 2;
    // Moving the board left by half of the gap plus the keypad's width centres the pair. A keypad
    // 300 wide moves it by 170.
    board_.setPosition({centerX - (boardToKeypad + keypad_.width()) / 2, centerY});
    keypad_.setPosition({board_.bounds().right + boardToKeypad + keypad_.width() / 2, centerY});
}

void SecretCode::willShow() {
    changeLanguage();
    if (app_.scenes.previousName() != sceneName::howToSecret || !game_.isBoardActive())
        createPuzzle();
}

void SecretCode::didShow() {
    app_.adsModule.showBanner();
}

void SecretCode::changeLanguage() {
    title_.setText(language::secretCode::title[app_.lang()]);
    keypad_.changeLanguage();
}

void SecretCode::createPuzzle() {
    game_ = rules::CodeGame(rules::drawSecretCode(app_.random));
    printSecretCode();
    clearBoard();
}

void SecretCode::clearBoard() {
    // The new game takes over the code of the old one, so only the tries are lost.
    game_ = rules::CodeGame(game_.secretCode());
    // Without the cancel, the popup of a game just won could still arrive over the cleared board.
    popupDelay_.cancel();
    popup_.remove();
    showGame();
}

void SecretCode::showGame() {
    board_.show(game_.cells());
    keypad_.refresh();
}

void SecretCode::placeDigit(int digit) {
    if (game_.placeDigit(digit))
        showGame();
}

void SecretCode::removeLastDigit() {
    if (!game_.removeLastDigit())
        return;
    app_.print("Ahora userCode = " + game_.userCode());
    showGame();
}

void SecretCode::submitTry() {
    // The digits are read before the submit, so the prints show what was entered whatever the
    // submit does to `userCode()`.
    const std::string digits = game_.userCode();
    if (!game_.submitTry())
        return;
    for (const char digit : digits) {
        app_.print(std::string("myCode = ") + digit);
        printSecretCode();
    }
    showGame();
    if (game_.isWon())
        win();
    else if (game_.isLost())
        lose();
}

void SecretCode::win() {
    app_.audioModule.play(Sound::secretCodeUp);
    board_.flashLastRow();
    const std::string_view praise = app_.random.pick(language::congratulate[app_.lang()]);
    // `countGame()` runs while the lambda is being made, not after the flash, so the win is saved
    // even if the delay is cancelled.
    popupDelay_ =
        after(CodeBoard::flashTime, [this, praise, stats = countGame()] { showStats(praise, stats); });
}

void SecretCode::lose() {
    app_.audioModule.play(Sound::secretCodeDown);
    showStats(language::secretCode::gameOver[app_.lang()], countGame());
}

rules::ShownCodeStats SecretCode::countGame() {
    // Call it once for each finished game, since every call adds a game. The text must be in the
    // scene variables before `saveProgress()`.
    const rules::ShownCodeStats shown = stats_.addGame(game_.isWon());
    app_.sceneVariables.secretCodeStr = stats_.text();
    app_.print("secretCodeStr = " + stats_.text());
    app_.saveProgress();
    return shown;
}

void SecretCode::showStats(std::string_view title, const rules::ShownCodeStats& stats) {
    // After the menu button `popup_` stays set until the next `willShow()`, where `createPuzzle()`
    // removes it.
    popup_ = add<StatsPopup>(
        app_, StatsPopupOptions{.title = title,
                                .stats = stats,
                                .revealedCode = game_.isLost() ? game_.secretCode() : "",
                                .onMenu = [this] { app_.scenes.gotoScene(sceneName::miniScene); },
                                .onNewCode = [this] { createPuzzle(); }});
}

void SecretCode::printSecretCode() const {
    if (app_.build.isSimulator)
        app_.print("secretCode = " + game_.secretCode());
}

} // namespace quarvel
