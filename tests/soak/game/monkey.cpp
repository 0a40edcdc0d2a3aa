/*
 * Turns random draws into player input. An event kind is drawn by weight and its member function
 * run; those that aim at something look up live scene objects first, and all input goes out
 * through the recorded game, so it lands in the script too. The one thing remembered between
 * events is where a finger is still down. Since input can end the game, functions that send
 * several commands check for an exit in between.
 */
#include "soak/game/monkey.h"

#include "platform/calendar.h"
#include "soak/game/sight.h"

#include <algorithm>

namespace quarvel::soak {

std::string_view Monkey::act() {
    struct Kind {
        std::string_view name;
        /// In a thousand.
        int share;
        void (Monkey::*run)();
    };
    // The shares must add up to 1000, since the walk below has no other bound. A new kind has to
    // take its share from others.
    static constexpr Kind kinds[] = {
        {"pairs", 376, &Monkey::tapPair},          {"tiles", 70, &Monkey::tapTile},
        {"buttons", 230, &Monkey::tapButton},      {"pictures", 40, &Monkey::tapPicture},
        {"stray taps", 40, &Monkey::tapAnywhere},  {"double taps", 50, &Monkey::doubleTap},
        {"held buttons", 25, &Monkey::holdButton}, {"drags", 70, &Monkey::drag},
        {"wheel turns", 10, &Monkey::turnWheel},   {"back keys", 35, &Monkey::pressBack},
        {"other keys", 10, &Monkey::pressKey},     {"suspends and resumes", 25, &Monkey::suspendOrResume},
        {"date changes", 5, &Monkey::changeDate},  {"video outcomes", 5, &Monkey::changeVideos},
        {"reminders", 4, &Monkey::openReminder},   {"restarts", 4, &Monkey::restart},
        {"unwarned restarts", 1, &Monkey::kill},
    };
    const Kind* kind = kinds;
    // Walks the table until the lot falls inside a share. A lot of 450 loses 376 for the pairs and
    // 70 for the tiles, and the 4 left is under 230, so it taps a button. The highest lot, 999,
    // comes down to 0 at the last entry.
    for (int lot = random_.below(1000); lot >= kind->share; ++kind)
        lot -= kind->share;

    // A finger that stays down lets keys and the life cycle come between a press and its release.
    if (chance(60))
        liftFinger();
    // Checked only after the finger, as the release itself may end the game.
    if (!game_.native().hasExited())
        (this->*kind->run)();
    // The drawn kind is returned even if the exit kept it from running.
    return kind->name;
}

// Empties the place before sending, so a second call without a new press sends nothing.
void Monkey::liftFinger() {
    if (const auto place = std::exchange(finger_, std::nullopt))
        game_.touch("up", *place);
}

// Where there is no board to play, the next best thing.
void Monkey::tapPair() {
    const GameScene* scene = playScene(game_.app());
    // A level that is not running yields no pair, which leads on to the hinted tiles, the 2048
    // scene or a button.
    const auto pair = scene && scene->play().state.level.isRunning() ? choosePair(*scene) : std::nullopt;
    const std::vector<Vec2> hinted = pair ? std::vector<Vec2>() : hintedTiles(game_.app().stage.root());
    if (pair) {
        for (const rules::TileIndex index : {pair->first, pair->second}) {
            if (scene->play().marks.selected() != index && scene->play().state.level.board().cellOf(index))
                tapOrScrollTo(*scene, index);
        }
    } else if (!hinted.empty()) {
        game_.tap(random_.pick(hinted));
    } else if (game_.app().scenes.currentName() == sceneName::dosMil48) {
        drag();
    } else {
        tapButton();
    }
}

// Picks the most appealing open pair, with ties broken by chance, or nothing if no pair is open.
std::optional<rules::Pair> Monkey::choosePair(const GameScene& scene) {
    std::vector<rules::OpenPair> pairs = rules::openPairs(scene.play().state.level.board());
    if (pairs.empty())
        return std::nullopt;
    // max_element keeps the first of equals, so without the shuffle ties would go to whichever
    // pair the search lists first.
    random_.shuffle(pairs);
    // Ranges from 0 to 4. A goal pair out of sight scores 2, as much as a plain pair with both
    // tiles in sight.
    const auto appeal = [&](const rules::OpenPair& pair) {
        return 2 * pair.collectsGoal + isInSight(scene, pair.tiles.first) +
               isInSight(scene, pair.tiles.second);
    };
    const rules::Pair pair =
        std::max_element(pairs.begin(), pairs.end(), [&](const auto& one, const auto& other) {
            return appeal(one) < appeal(other);
        })->tiles;
    // Either tile of the pair may be tapped first.
    return chance(50) ? pair : rules::Pair{pair.second, pair.first};
}

// An event for a tile out of sight only scrolls and does not tap. The distance is the tile's
// offset from the board's centre: a y of 900 against a centre at 500 turns the wheel by 400.
void Monkey::tapOrScrollTo(const GameScene& scene, rules::TileIndex index) {
    const Vec2 place = placeOf(scene, index);
    const Vec2 center = scene.play().screen.board.stageBounds().center();
    if (isInSight(scene, index))
        game_.tap(place);
    else
        game_.wheel(center, place.y - center.y);
}

void Monkey::tapTile() {
    const GameScene* scene = playScene(game_.app());
    std::vector<rules::TileIndex> tiles;
    if (scene)
        tiles = scene->play().state.level.board().tileIndices();
    // Without a scene the list is empty, so the lambda never runs and the null scene is not
    // dereferenced.
    std::erase_if(tiles, [&](rules::TileIndex index) { return !isInSight(*scene, index); });
    if (tiles.empty())
        tapPicture();
    else
        game_.tap(placeOf(*scene, random_.pick(tiles)));
}

void Monkey::tapButton() {
    // A native dialog is no stage object: it is answered by the text of one of its buttons, not by
    // a tap.
    const Alert* alert = game_.native().dialogs().current();
    if (alert)
        game_.send("answer " + random_.pick(alert->buttons));
    else
        game_.tap(anyButton());
}

// Not all that takes a tap is a button: days, keys, rows of a list.
void Monkey::tapPicture() {
    std::vector<Vec2> places;
    forEachShown(game_.app().stage.root(), [&](DisplayObject& object) {
        if (object.width() > 0)
            places.push_back(object.stageBounds().center());
    });
    game_.tap(random_.pick(places));
}

void Monkey::tapAnywhere() {
    game_.tap(anywhere());
}

// On one spot, or on two buttons within the delay of the first.
void Monkey::doubleTap() {
    const Vec2 first = chance(70) ? anyButton() : anywhere();
    // Both places are settled before the first tap, so the second may hit whatever that tap has
    // brought up there.
    const Vec2 second = chance(50) ? first : anyButton();
    game_.tap(first);
    game_.wait(1ms * random_.pick(std::array{0, 20, 60, 99, 110, 200}));
    if (!game_.native().hasExited())
        game_.tap(second);
}

// Sends no release. A later event's lift does that, and each event lifts the finger with a chance
// of 60 in 100 before it starts.
void Monkey::holdButton() {
    finger_ = anyButton();
    game_.touch("down", *finger_);
}

void Monkey::drag() {
    const Vec2 from = chance(50) ? game_.app().screen.center() : anywhere();
    const Vec2 to = anywhere();
    const int steps = random_.between(1, 4);
    game_.touch("down", from);
    for (int step = 1; step <= steps && !game_.native().hasExited(); ++step) {
        // The place is kept at every step, so that a release comes where the finger last was. Four
        // steps from x 100 to 500 go through 200, 300, 400 and 500.
        finger_ = from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps));
        game_.touch("move", *finger_);
        game_.wait(1ms * random_.below(40));
    }
    if (chance(90))
        liftFinger();
}

void Monkey::turnWheel() {
    game_.wheel(anywhere(), random_.uniform(-600, 600));
}

void Monkey::pressBack() {
    game_.send("key back");
}

void Monkey::pressKey() {
    game_.send(std::string("key ") + random_.pick(std::array{"left", "right", "up", "down", "1", "5", "9",
                                                             "0", "a", "b", "space", "enter", "deleteBack"}));
}

void Monkey::suspendOrResume() {
    game_.send(game_.native().isSuspended() ? "resume" : "suspend");
}

// Clocks are also set back.
void Monkey::changeDate() {
    // Counted from the game's own date, so changes add up over a run. The latest time, 23:59:58,
    // lets a short wait cross midnight.
    const int days = random_.pick(std::array{0, 1, 1, 1, 7, 31, 366, -1, -40});
    game_.setDate(game_.app().platform.calendar.today().plusDays(days),
                  random_.pick(std::array<std::chrono::seconds, 3>{0h, 16h, 24h - 2s}));
}

void Monkey::changeVideos() {
    game_.send(std::string("video ") + random_.pick(std::array{"rewarded", "failed", "closed"}));
}

void Monkey::openReminder() {
    if (game_.app().build.isAppleOrGoogle())
        game_.send(chance(80) ? "notify inactive" : "notify active");
}

// Mostly it sits out the loading bar.
void Monkey::restart() {
    game_.send("restart");
    if (chance(90))
        game_.wait(4s);
}

void Monkey::kill() {
    game_.send("kill");
    game_.wait(4s);
}

Vec2 Monkey::anywhere() {
    const Rect& screen = game_.app().screen.visible;
    return {random_.uniform(screen.left, screen.right), random_.uniform(screen.top, screen.bottom)};
}

// Now and then one that is covered, or still on its way in. The top bar leads away from the board, so it
// has to be drawn twice.
Vec2 Monkey::anyButton() {
    if (const std::vector<Vec2> answers = reachableAnswers(game_.app()); !answers.empty() && chance(85))
        return random_.pick(answers);
    Stage& stage = game_.app().stage;
    // Picking from an empty list is avoided below by falling back to any spot on the screen.
    const auto buttons = chance(85) ? reachableButtons(stage) : shownIn<TouchButton>(stage.root());
    if (buttons.empty())
        return anywhere();
    const GameScene* scene = playScene(game_.app());
    const Vec2 place = random_.pick(buttons)->stageBounds().center();
    // The second draw stands, even if it is in the top bar again. With 3 of 10 buttons there, the
    // chance falls from 30 to 9 in 100.
    if (scene && isReachableAt(scene->play().screen.topBar, place))
        return random_.pick(buttons)->stageBounds().center();
    return place;
}

void Monkey::pause() {
    // The upper limit is drawn first and the wait below it second, which favours short waits. A
    // result of 0 sends no command.
    const int longest = random_.pick(std::array{0, 0, 30, 120, 120, 500, 500, 900, 900, 3000});
    if (const int milliseconds = random_.between(0, longest); milliseconds > 0 && !game_.native().hasExited())
        game_.wait(1ms * milliseconds);
}

} // namespace quarvel::soak
