/*
 * Lets a monkey act on one randomly launched game after another until the round has tallied its
 * events, and checks the game along the way. Each game begins in an emptied folder and ends after
 * a set number of events, or sooner if it exits by itself. The first fault ends the round. The
 * choices made here come from one generator seeded with the round's number, so adding, dropping or
 * reordering a draw changes what every round does.
 */
#include "soak/checks/checks.h"
#include "soak/game/monkey.h"
#include "soak/game/random_launch.h"
#include "soak/game/sight.h"
#include "soak/parts/parts.h"

namespace quarvel::soak {
namespace {

constexpr int eventsPerRound = 2000;
// Three games of full length make 2100 events, enough to end a round.
constexpr int eventsPerGame = 700;
/// Where a scene has no way out, the monkey soon has done all that can be done.
constexpr int eventsWithoutButtons = 100;

/// Tallies where the monkey has been, so that a report shows what it did not reach.
class Diary {
public:
    explicit Diary(Round& round) : tally_(round.tally) {}

    void note(std::string_view kind, Application& app) {
        ++tally_["events"];
        ++tally_["events: " + std::string(kind)];
        ++tally_["events in " + app.scenes.currentName()];
        const GameScene* scene = playScene(app);
        // Without a play scene the outcome falls back to undecided, so the next level that is won
        // counts anew.
        const LevelOutcome outcome = scene ? scene->play().state.level.outcome() : LevelOutcome::undecided;
        // Only a change is tallied: a won level that stays on screen for ten events is one win.
        if (std::exchange(outcome_, outcome) != outcome && outcome != LevelOutcome::undecided)
            ++tally_[outcome == LevelOutcome::won ? "levels won" : "levels lost"];
    }

private:
    std::map<std::string, long>& tally_;
    LevelOutcome outcome_ = LevelOutcome::undecided;
};

Fault checkAll(RecordedGame& game, Monkey& monkey) {
    // A finger still down would keep the game from being at rest, so it is lifted before anything
    // is checked.
    monkey.liftFinger();
    if (Fault fault = checkAtRest(game))
        return fault;
    if (Fault fault = checkConsole(game))
        return fault;
    return checkFiles(game.data(), Pictures::skipped);
}

Fault playGame(Round& round, rules::Random& random) {
    // The games of a round share its folder. Emptying it keeps one game's saves from reaching the
    // next, so what is there after a fault belongs to the failing game alone.
    std::filesystem::remove_all(round.folder);
    RecordedGame game(randomLaunch(random), round.folder);
    Monkey monkey(game, random);
    Diary diary(round);
    if (Fault fault = checkAtRest(game))
        return fault;

    // The tutorial shows no buttons either, but it is no dead end and gets the full number of
    // events.
    const bool isDeadEnd = !playScene(game.app()) && reachableButtons(game.app().stage).empty() &&
                           game.app().scenes.currentName() != sceneName::tutorial;
    const int events = isDeadEnd ? eventsWithoutButtons : eventsPerGame;
    for (int event = 1; event <= events && !game.native().hasExited(); ++event) {
        // Read before the act, so that checkSaved() runs once on entering suspension and not on
        // each event while it lasts.
        const bool wasSuspended = game.native().isSuspended();
        diary.note(monkey.act(), game.app());
        if (game.native().isSuspended() && !wasSuspended) {
            if (Fault fault = checkSaved(game))
                return fault;
        }
        monkey.pause();
        if (random.below(20) == 0)
            game.draw();
        // About one event in twenty is followed by a full check, and the last one is for certain,
        // unless the game has exited.
        if ((random.below(20) == 0 || event == events) && !game.native().hasExited()) {
            ++round.tally["checks at rest"];
            if (Fault fault = checkAll(game, monkey))
                return fault;
        }
    }
    game.send("exit");
    return checkFiles(game.data());
}

} // namespace

Fault runMonkey(Round& round) {
    rules::Random random(static_cast<std::uint64_t>(round.number));
    while (round.tally["events"] < eventsPerRound) {
        ++round.tally["games"];
        if (Fault fault = playGame(round, random))
            return fault;
    }
    return std::nullopt;
}

} // namespace quarvel::soak
