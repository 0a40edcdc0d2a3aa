// The scene of the code-breaking game. It lives for the rest of the run, and the current streak with it.
#pragma once

#include "engine/scene.h"
#include "rules/code_game.h"
#include "rules/code_stats.h"

namespace quarvel {

class Application;
class CodeBoard;
class CodeKeypad;
class HeaderBar;
class StatsPopup;
class Text;

class SecretCode : public Scene {
public:
    explicit SecretCode(Application& app);

    void willShow() override;
    void didShow() override;

private:
    Text& addHeaderControls();
    CodeKeypad& addKeypad();
    void layOut();
    void changeLanguage();

    void createPuzzle();
    /// Takes away the digits and the popup, also one that is still to come; the code stays.
    void clearBoard();
    void showGame();

    void placeDigit(int digit);
    void removeLastDigit();
    void submitTry();
    void win();
    void lose();
    rules::ShownCodeStats countGame();
    void showStats(std::string_view title, const rules::ShownCodeStats& stats);

    /// Only in the simulator: a player can read the console.
    void printSecretCode() const;

    Application& app_;
    rules::CodeGame game_;
    rules::CodeStats stats_;

    HeaderBar& header_;
    Text& title_;
    CodeBoard& board_;
    CodeKeypad& keypad_;
    Animation popupDelay_;
    Ref<StatsPopup> popup_;
};

} // namespace quarvel
