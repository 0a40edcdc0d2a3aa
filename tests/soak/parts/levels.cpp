/*
 * Plays stored winning lines by taps and wheel turns on the real screen, and checks that each line
 * wins its level and that the win is saved and leads on. A round is one stretch of up to four
 * consecutive levels of a mode; its number picks both the stretch and the build to play on. The
 * game starts from a prepared record that names the first level of the stretch, and the later ones
 * are reached by going on from a win. The first fault therefore ends the round.
 */
#include "board/overlays/item_tip.h"
#include "platform/calendar.h"
#include "soak/checks/checks.h"
#include "soak/game/recorded_game.h"
#include "soak/game/sight.h"
#include "soak/parts/parts.h"
#include "solutions/solutions.h"

#include <fmt/core.h>

namespace quarvel::soak {
namespace {

using rules::Mode;

constexpr int levelsPerRound = 4;

struct Stretch {
    Mode mode;
    int first;
    int last;
};

/// The modes take turns, so that the first few rounds already see them all.
std::vector<Stretch> allStretches() {
    std::vector<Stretch> stretches;
    // The classic count bounds the loop for all modes, so a mode with more levels than classic
    // could lose its last ones.
    for (int first = 1; first <= rules::levelCount(Mode::classic); first += levelsPerRound) {
        for (const Mode mode : rules::allModes) {
            // A mode of 10 levels gets the stretches 1-4, 5-8 and 9-10, and drops out when first
            // reaches 13.
            if (first <= rules::levelCount(mode))
                stretches.push_back(
                    {mode, first, std::min(first + levelsPerRound - 1, rules::levelCount(mode))});
        }
    }
    return stretches;
}

Launch launchFor(const Stretch& stretch, int round) {
    const std::vector<std::vector<std::string>> builds{{},
                                                       {"--store", "google"},
                                                       {"--window", "1280x720"},
                                                       {"--platform", "html5", "--portal", "poki"},
                                                       {"--platform", "win32"},
                                                       {"--platform", "ios", "--store", "apple"},
                                                       {"--platform", "html5", "--window", "1280x720"}};
    const std::string mode = std::to_string(rules::modeNumber(stretch.mode));
    // Doubled braces are literal ones. For mode 2 and a stretch from level 5 the record ends in
    // "lastLevel2":5, which makes the game open on that level.
    const std::string record = fmt::format(R"({{"primeraVez":0,"rate":"{}","lastLevel{}":{}}})",
                                           config::version, mode, stretch.first);
    // There are seven builds, so round 9 gets the one at index 2, with the 1280x720 window.
    Launch launch{builds[static_cast<std::size_t>(round) % builds.size()],
                  {{"app.json", record}, {"portal-preferences", record}}};
    launch.arguments.insert(launch.arguments.end(), {"--scene", "game", "--mode", mode});
    return launch;
}

/// Plays stored winning lines. It uses the wheel for tiles that are out of sight.
class Player {
public:
    // Keeps a reference, so the game must outlive the player.
    Player(RecordedGame& game, Mode mode) : game_(game), mode_(mode) {}

    Fault win(int level) {
        // isOpen() has to come first: it is false while there is no play scene, and scene() must
        // not be called then.
        if (!waitUntil([&] { return isOpen() && scene().play().state.level.number() == level; }))
            return "it does not begin";
        // A step that holds a pair is crossed out; an empty one stands for adding numbers.
        for (const solutions::Step& step : solutions::winningLine(mode_, level)) {
            if (Fault fault = step ? crossOut(*step) : addNumbers())
                return fault;
        }
        if (scene().play().state.level.outcome() != LevelOutcome::won)
            return "its winning line does not win it";
        if (Fault fault = checkAtRest(game_))
            return fault;
        return moveOn(level + 1);
    }

private:
    // Dereferences without asking, so it may be called only while a play scene is up.
    GameScene& scene() const { return *playScene(game_.app()); }
    const rules::Board& board() const { return scene().play().state.level.board(); }

    bool waitUntil(const std::function<bool()>& condition) {
        constexpr Duration pause = 100ms;
        // Counts the pauses given to the game, not the clock. It gives up at the first failed test
        // after more than 30 s of them.
        for (Duration waited{}; !condition(); waited += pause) {
            if (waited > 30s)
                return false;
            game_.wait(pause);
        }
        return true;
    }

    bool isOpen() const {
        if (!playScene(game_.app()) || !scene().play().state.canTouch())
            return false;
        // The middle of the board must be reachable by touch, but a shown ItemTip counts as open
        // too, even if that point is not reachable then.
        const BoardView& view = scene().play().screen.board;
        return isReachableAt(view, view.stageBounds().center()) ||
               !shownIn<ItemTip>(game_.app().stage.root()).empty();
    }

    /// A player taps where the tile is seen, which is not yet its place while its row slides.
    Fault tap(rules::TileIndex index) {
        BoardView& view = scene().play().screen.board;
        const auto isTappable = [&] {
            if (isInSight(scene(), index))
                return isOpen() && distance(view.tile(index).center(), placeOf(scene(), index)) < 1;
            const Vec2 center = view.stageBounds().center();
            // Turns the wheel by the tile's distance from the middle of the view: with the tile at
            // 900 and the middle at 400, by 500. Returning false makes the next try measure
            // afresh, in case the board could not scroll that far.
            game_.wheel(center, placeOf(scene(), index).y - center.y);
            // This wait comes on top of the pause in waitUntil(), which does not count it towards
            // its limit.
            game_.wait(100ms);
            return false;
        };
        // Asking isPlayable() first spares the long wait for a tile that is already crossed out.
        if (!board().isPlayable(index) || !waitUntil(isTappable))
            return fmt::format("tile {} cannot be tapped", index);
        game_.tap(placeOf(scene(), index));
        return std::nullopt;
    }

    /// Input opens as a goal lands, so moves overlap, and the end of each takes the selection away.
    Fault crossOut(const rules::Pair& pair) {
        // Two taps are enough when nothing interferes. The others make up for lost selections: if
        // the first tile's is taken away, the loop sees that it is no longer selected and taps it
        // again before the second.
        constexpr int mostTaps = 6;
        for (int taps = 0; taps < mostTaps; ++taps) {
            if (Fault fault = tap(scene().play().marks.selected() == pair.first ? pair.second : pair.first))
                return fault;
            // The board decides, not the number of taps: both tiles must have stopped being
            // playable.
            if (!board().isPlayable(pair.first) && !board().isPlayable(pair.second))
                return std::nullopt;
        }
        return fmt::format("tiles {} and {} were not crossed out", pair.first, pair.second);
    }

    Fault addNumbers() {
        const TouchButton& button = scene().play().screen.itemBar.button(Item::add);
        const Vec2 place = button.stageBounds().center();
        // Taken before the tap, since the growth of this count is the proof that numbers were
        // added.
        const int tiles = board().tilesCreated();
        // The view must pass checkView() as well, so the message below names its fault if there is
        // one and blames the input otherwise.
        if (!waitUntil([&] { return isOpen() && button.isActive() && !checkView(game_.app()); }))
            return "numbers cannot be added: " + checkView(game_.app()).value_or("input does not come back");
        game_.tap(place);
        return board().tilesCreated() > tiles ? Fault() : "no numbers were added";
    }

    /// The frontmost button leads to the next level, or out of the mode.
    Fault moveOn(int next) {
        game_.tap(reachableButtons(game_.app().stage).back()->stageBounds().center());
        game_.wait(1s);
        // next is the level after the one just won, so it is the win of level lastDynamicLevel - 1
        // that leads to the menu.
        const bool isLast = mode_ == Mode::dynamic && next == lastDynamicLevel;
        const std::string_view wanted = mode_ == Mode::daily ? sceneName::dailyScene
                                        : isLast             ? sceneName::menu
                                                             : sceneName::game;
        if (game_.app().scenes.currentName() != wanted ||
            game_.app().myModule.progress.lastLevel[mode_] != next)
            return fmt::format("its win does not lead to {} and level {}", wanted, next);
        // Suspending makes the game save, so the saved state can be compared only after it. The
        // game must be resumed before play goes on.
        game_.send("suspend");
        if (Fault fault = checkSaved(game_))
            return fault;
        game_.send("resume");
        // A daily win leads to the daily scene and not to another level. The calendar moves on by
        // a day and the game restarts, in that order, so that it starts on the new date.
        if (mode_ == Mode::daily) {
            game_.setDate(game_.app().platform.calendar.today().plusDays(1), 12h);
            game_.send("restart");
        }
        return checkFiles(game_.data());
    }

    RecordedGame& game_;
    Mode mode_;
};

} // namespace

// The goal of a full run and the range of round numbers rest on this: a number beyond it would
// make at() in winLevels() throw.
int levelRounds() {
    return static_cast<int>(allStretches().size());
}

Fault winLevels(Round& round) {
    const Stretch stretch = allStretches().at(static_cast<std::size_t>(round.number));
    RecordedGame game(launchFor(stretch, round.number), round.folder);
    Player player(game, stretch.mode);
    for (int level = stretch.first; level <= stretch.last; ++level) {
        if (const Fault fault = player.win(level))
            return fmt::format("Mode {}, level {}: {}", rules::modeNumber(stretch.mode), level, *fault);
        // Counted only after win() has passed all its checks, so a failed level adds nothing.
        ++round.tally["levels"];
        ++round.tally[fmt::format("levels of mode {}", rules::modeNumber(stretch.mode))];
    }
    return std::nullopt;
}

} // namespace quarvel::soak
