/*
 * Works out what a level should be like from its mode and id, with some chance mixed in. Classic
 * and Dynamic follow a falling win rate, while Daily first picks a win rate and derives the board
 * from it. The random draws share the generator that the caller goes on to use, so adding,
 * removing or reordering one changes the levels that come out. The mode and the tip depend on no
 * draw, which measureWinRate relies on.
 */
#include "level_generator/recipe.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quarvel::levels {
namespace {

using rules::Mode;
using rules::Random;

constexpr int classicCells = 32;
constexpr int mostRows = 12;

// Layouts are drawn again until these positions hold a matching pair and the right special tile,
// so a board with a tip must reach index 43.
constexpr Tip goalTip{.pair = {41, 43}, .special = 42};
constexpr Tip lockTip{.pair = {41, 42}, .special = 43, .isAboutLock = true};

/// 0 at a mode's first level, 1 at its last.
double progress(Mode mode, int id) {
    // With 201 levels, id 51 gives 50 / 200 = 0.25. A mode needs at least two levels, or this
    // divides by zero.
    return (id - 1.0) / (rules::levelCount(mode) - 1);
}

double blend(double from, double to, double share) {
    return from + (to - from) * share;
}

int blendWhole(int from, int to, double share) {
    return static_cast<int>(std::lround(blend(from, to, share)));
}

/// Falls in a straight line, with a breather every so often.
double fallingWinRate(Mode mode, int id) {
    constexpr double firstRate = 0.94;
    constexpr double lastRate = 0.18;
    constexpr int breatherEvery = 9;
    constexpr double breatherBonus = 0.2;

    const double trend = blend(firstRate, lastRate, progress(mode, id));
    // No breathers at the end: even the last rate, 0.18, would rise to 0.38, above the 0.3 that
    // boundsFor allows there.
    const bool isBreather = id % breatherEvery == 0 && id <= rules::levelCount(mode) - endLevels;
    return isBreather ? std::min(trend + breatherBonus, firstRate) : trend;
}

/// `count` fruits of a few of the kinds known by this level. A new kind is in every level for a while.
std::string pickFruits(int id, int count, Random& random) {
    constexpr std::array debutLevels{1, 4, 11, 20, 32, 48, 68, 92, 120, 152, 188};
    static_assert(debutLevels.size() == rules::lastFruitLetter - rules::firstFruitLetter + 1);
    constexpr std::size_t mostKinds = 4;
    constexpr int debutLength = 4;

    std::string kinds;
    // Relies on ascending debut levels and an id of at least 1. Id 12 knows three kinds, and the
    // third, which came at 11, counts as new up to id 14.
    while (kinds.size() < debutLevels.size() && debutLevels[kinds.size()] <= id)
        kinds += static_cast<char>(rules::firstFruitLetter + kinds.size());
    const char newest = kinds.back();
    const bool isDebut = id < debutLevels[kinds.size() - 1] + debutLength;

    random.shuffle(kinds);
    // Moved to the front after the shuffle, so that the cut to four kinds cannot drop it.
    if (isDebut)
        std::swap(kinds.front(), kinds[kinds.find(newest)]);
    kinds.resize(std::min(kinds.size(), mostKinds));

    std::string fruits;
    // Takes the kinds in turn, so their counts differ by at most one: 7 fruits of 3 kinds make 3,
    // 2 and 2.
    while (static_cast<int>(fruits.size()) < count)
        fruits += kinds[fruits.size() % kinds.size()];
    return fruits;
}

Recipe dynamicRecipe(int id, Random& random) {
    constexpr int fewestRows = 5;
    constexpr int firstLockedLevel = 8;

    const double share = progress(Mode::dynamic, id);
    const int spread = id > firstLockedLevel ? 1 : 0;
    // Up to level 8 the spread is 0 and the size follows the trend exactly. Later the sum can
    // reach 13 rows, hence the clamp below.
    const int rows = blendWhole(fewestRows, mostRows, share) + random.between(-spread, spread);
    const int fruits = blendWhole(3, 13, share) + random.between(0, 2 * spread);

    Recipe recipe{.mode = Mode::dynamic,
                  .cells = std::clamp(rows, fewestRows, mostRows) * rules::standardColumns,
                  .goals = pickFruits(id, fruits, random),
                  .winRate = fallingWinRate(Mode::dynamic, id)};
    if (id >= firstLockedLevel)
        recipe.locks = blendWhole(2, 9, share) + random.between(-spread, spread);
    if (id == 1)
        recipe.tip = goalTip;
    if (id == firstLockedLevel)
        recipe.tip = lockTip;
    return recipe;
}

constexpr double hardestDailyRate = 0.32;
constexpr double easiestDailyRate = 0.78;

/// A week of easing in, then steps of the golden ratio round the range: no two days in a row feel alike,
/// and every week has its easy and its hard ones.
double dailyWinRate(int id) {
    constexpr int easyDays = 7;
    constexpr double firstRate = 0.95;
    constexpr double goldenStep = 0.6180339887;

    // Dividing by 7 and not 6 lets day 8 carry on the slope: day 7 has about 0.804 and day 8 has
    // 0.78.
    if (id <= easyDays)
        return blend(firstRate, easiestDailyRate, (id - 1.0) / easyDays);
    // Day 9 is 0.618 of the way to the hardest rate, about 0.496; day 10 wraps round to 0.236,
    // about 0.671.
    return blend(easiestDailyRate, hardestDailyRate, std::fmod((id - easyDays - 1) * goldenStep, 1.0));
}

Recipe dailyRecipe(int id, Random& random) {
    constexpr int fewestRows = 6;
    constexpr int fewestGems = 4;
    constexpr int mostGems = 16;
    constexpr int firstLockedLevel = 31;

    const double winRate = dailyWinRate(id);
    // Below 0 in the first week, whose rates lie above the easiest. Day 1 gives about -0.37, so 6
    // rows and 3 gems before chance, and the clamps then keep at least 6 rows and 4 gems.
    const double hardness = (easiestDailyRate - winRate) / (easiestDailyRate - hardestDailyRate);
    const int rows = blendWhole(fewestRows + 1, mostRows - 1, hardness) + random.between(-1, 1);
    const int gems = blendWhole(fewestGems + 2, mostGems - 1, hardness) + random.between(-2, 2);

    Recipe recipe{.mode = Mode::daily,
                  .cells = std::clamp(rows, fewestRows, mostRows) * rules::standardColumns,
                  .goals = std::string(std::clamp(gems, fewestGems, mostGems), rules::gemLetter),
                  .winRate = winRate};
    // Two of the three possible draws give locks, so about a third of these days have none.
    if (id >= firstLockedLevel && random.below(3) > 0)
        recipe.locks = random.between(2, blendWhole(3, 7, progress(Mode::daily, id)));
    if (id == 1)
        recipe.tip = goalTip;
    return recipe;
}

} // namespace

Recipe recipeFor(Mode mode, int id, Random& random) {
    if (mode == Mode::dynamic)
        return dynamicRecipe(id, random);
    if (mode == Mode::daily)
        return dailyRecipe(id, random);
    // Classic has no goals, locks or tip and draws nothing from the generator.
    return {.mode = mode, .cells = classicCells, .winRate = fallingWinRate(mode, id)};
}

} // namespace quarvel::levels
