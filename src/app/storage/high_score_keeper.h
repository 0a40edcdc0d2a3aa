// The high scores of the mode being played, and the stored ones of every mode.
#pragma once

#include "rules/high_scores.h"
#include "rules/mode.h"

#include <optional>

namespace quarvel {

class Calendar;
class SaveFiles;

class HighScoreKeeper {
public:
    HighScoreKeeper(SaveFiles& saves, const Calendar& calendar) : saves_(saves), calendar_(calendar) {}

    /// Brings in a mode's record, unless it is the one held. A mode without one gets a fresh one, saved at
    /// once.
    void load(rules::Mode mode);
    /// Takes the running score into the record held, in memory only.
    rules::ScorePeriod update(int score);
    /// Writes the record held, if there is one.
    void save();

    /// A mode's record as it was last saved, or a fresh one.
    rules::HighScores stored(rules::Mode mode);

private:
    std::optional<rules::HighScores> read(rules::Mode mode);

    SaveFiles& saves_;
    const Calendar& calendar_;
    /// Whose record `highScore_` is.
    std::optional<rules::Mode> mode_;
    rules::HighScores highScore_;
};

} // namespace quarvel
