// The play scene as a player has it: the board is read from the pictures on the stage and played by taps.
#pragma once

#include "app/sheets.h"
#include "support/test_game.h"

#include <nlohmann/json.hpp>

namespace quarvel::test {

using Json = nlohmann::json;
using rules::Mode;

struct Scenario {
    Mode mode = Mode::classic;
    /// The level string of a saved board. Without one, the level is dealt afresh.
    std::string board;
    int adds = 5;
    int hints = 3;
    /// Those that differ from a player's who has been through the tutorial.
    Json preferences = Json::object();
    BuildInfo build;
    std::optional<PixelSize> window;
};

/// Cells are counted from 0 in reading order, over the rows on the board at the moment.
class Play : public TestGame {
public:
    /// Longer than any move's animations.
    static constexpr Duration settleTime = 1500ms;

    static GameSetup setupFor(const Scenario& scenario);
    explicit Play(const Scenario& scenario) : TestGame(setupFor(scenario)) {}
    using TestGame::TestGame;

    /// The centres of all cells, also those scrolled out of sight.
    std::vector<Vec2> cells() const;
    /// A digit, a goal's letter ('a' for any gem), '?' or '0' for each cell.
    std::string shownBoard() const;
    /// The cells that show their hinted frame.
    std::vector<int> hintedCells() const;

    /// Scrolls to the cell first, if it is out of sight.
    void tapCell(int cell);
    /// Takes no time.
    void tapPair(int first, int second);
    /// Waits for the move to settle.
    void playPair(int first, int second);
    /// Goes to the settings and presses one of their buttons.
    void chooseInSettings(int globalFrame);

    /// The frame of the badge on an item's button, or 0 when it has none.
    int badgeOf(int itemFrame) const;
    /// How many coloured lines the diagonal guide shows.
    int guideLines() const;

    Json savedBoard() const;
    /// The cells of the saved board's level string.
    std::string savedCells() const;
    Json savedPreferences() const;
};

/// The cells of a shipped level of the play's mode, as Play::shownBoard() has them.
std::string shippedCells(const Play& play, int id);

inline Query item(int itemFrame) {
    return frame(bttnsSheet, itemFrame);
}

inline Query global(int globalFrame) {
    return frame(globalSheet, globalFrame);
}

inline const Query selectionRing = image("tileSelected2.png");
inline const Query outOfMovesNotice = global(GlobalFrame::noticePanel);

} // namespace quarvel::test
