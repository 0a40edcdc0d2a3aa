/*
 * Keeps one mode's high scores in memory and replaces them when another mode is loaded. Updates
 * and saves act on the record held, so load() comes before them, while stored() reads from the
 * files and leaves that record alone.
 */
#include "app/storage/high_score_keeper.h"

#include "app/storage/save_files.h"
#include "platform/calendar.h"

#include <utility>

namespace quarvel {

void HighScoreKeeper::load(rules::Mode mode) {
    // The new mode is set first because save() below names the file by it. The outgoing record is
    // not written here, so its updates need a save() beforehand.
    if (std::exchange(mode_, mode) == mode)
        return;
    const std::optional<rules::HighScores> record = read(mode);
    highScore_ = record.value_or(rules::HighScores::fresh(calendar_.today()));
    if (!record)
        save();
}

rules::ScorePeriod HighScoreKeeper::update(int score) {
    return highScore_.update(score, calendar_.today());
}

void HighScoreKeeper::save() {
    if (mode_)
        saves_.saveTable(highScoreFile(*mode_), rules::writeHighScores(highScore_));
}

rules::HighScores HighScoreKeeper::stored(rules::Mode mode) {
    return read(mode).value_or(rules::HighScores::fresh(calendar_.today()));
}

std::optional<rules::HighScores> HighScoreKeeper::read(rules::Mode mode) {
    const std::optional<std::string> json = saves_.loadTable(highScoreFile(mode));
    if (!json)
        return std::nullopt;
    std::optional<rules::HighScores> record = rules::readHighScores(*json);
    // An empty table is no damage; other text that cannot be read is set aside before a fresh
    // record can replace it.
    if (!record && !isEmptyTable(*json))
        saves_.keepDamaged(highScoreFile(mode), "it holds no high scores");
    return record;
}

} // namespace quarvel
