#include "level_generator/tuning.h"

#include "level_generator/layout.h"
#include "rules/level_code.h"

#include <cmath>

namespace quarvel::levels {
namespace {

using rules::Random;

constexpr std::uint64_t seedBase = 0x51'75'61'72'76'65'6c'00;

constexpr int gamesPerBatch = 16;
constexpr int gamesToAccept = 480;
constexpr double tolerance = 0.025;

/// A climb ends on its luckiest run of games, so fresh games have to confirm it.
constexpr int gamesToConfirm = 1000;
constexpr double confirmTolerance = 0.045;

/// A few well-placed gems can be collected in three moves, which is no puzzle.
constexpr std::size_t fewestStepsToWin = 10;

/// Fresh boards differ more than variations do, so the climb starts from the best of several.
constexpr int freshStarts = 12;

/// A layout and how the thoughtless player has fared on it so far.
class Trial {
public:
    Trial(Layout layout, const Recipe& recipe) : layout_(std::move(layout)), recipe_(&recipe) {}

    void play(int games, Random& random) {
        const rules::Board board{layout_};
        for (int game = 0; game < games; ++game) {
            auto line = playThoughtlessly(board, *recipe_, random);
            if (line && (wins_++ == 0 || line->size() < shortestWin_.size()))
                shortestWin_ = std::move(*line);
        }
        games_ += games;
    }

    const Layout& layout() const { return layout_; }
    const Line& shortestWin() const { return shortestWin_; }
    int games() const { return games_; }
    double winRate() const { return static_cast<double>(wins_) / games_; }
    double miss() const { return std::abs(winRate() - recipe_->winRate); }

    /// The standard error of the win rate, kept above 0 by one imagined win and one imagined loss.
    double noise() const {
        const double rate = (wins_ + 1.0) / (games_ + 2.0);
        return std::sqrt(rate * (1 - rate) / games_);
    }

private:
    Layout layout_;
    const Recipe* recipe_;
    int games_ = 0;
    int wins_ = 0;
    Line shortestWin_;
};

/// Plays the challenger only for as long as it is ahead, and until it is known as well as the holder or
/// its lead is clear.
bool beats(Trial& challenger, const Trial& holder, Random& random) {
    for (;;) {
        challenger.play(gamesPerBatch, random);
        const double lead = holder.miss() - challenger.miss();
        if (lead < -challenger.noise() / 2)
            return false;
        if (lead > 2 * challenger.noise() || challenger.games() >= std::min(holder.games(), gamesToAccept))
            return lead > 0;
    }
}

/// Plays on while the trial could be on target; true when it proves to be.
bool provesOnTarget(Trial& trial, Random& random) {
    do {
        trial.play(gamesPerBatch, random);
    } while (trial.games() < gamesToAccept && trial.miss() <= tolerance + trial.noise());
    return trial.games() >= gamesToAccept && trial.miss() <= tolerance;
}

Layout climb(const Recipe& recipe, Random& random) {
    Trial holder{randomLayout(recipe, random), recipe};
    // Every round plays the holder some more, so a lucky start does not keep it in place.
    for (int round = 1; !provesOnTarget(holder, random); ++round) {
        Trial challenger{round < freshStarts ? randomLayout(recipe, random)
                                             : varyLayout(holder.layout(), recipe, random),
                         recipe};
        if (beats(challenger, holder, random))
            holder = std::move(challenger);
    }
    return holder.layout();
}

} // namespace

Level makeLevel(rules::Mode mode, int id) {
    Random random{Random{seedBase + static_cast<std::uint64_t>(1000 * rules::modeNumber(mode) + id)}.next()};
    const Recipe recipe = recipeFor(mode, id, random);
    for (;;) {
        Trial result{climb(recipe, random), recipe};
        result.play(gamesToConfirm, random);
        if (result.miss() <= confirmTolerance && result.shortestWin().size() >= fewestStepsToWin)
            return {.levelCode = rules::writeLevelCode(result.layout()),
                    .winningLine = result.shortestWin(),
                    .winRate = result.winRate()};
    }
}

} // namespace quarvel::levels
