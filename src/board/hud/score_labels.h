// The line above the board: the level under its cup, the score, and the best score under its crown.
#pragma once

#include "app/texts/localized.h"
#include "board/play_layout.h"
#include "engine/group.h"
#include "engine/image.h"
#include "engine/text.h"
#include "rules/date.h"

namespace quarvel {

/// Lies at the origin.
class ScoreLabels : public Group {
public:
    ScoreLabels(Stage& stage, const PlayLayout& layout);

    /// Daily shows today's date in place of the level, and no scores.
    void showLevel(rules::Mode mode, int levelNumber, const rules::Date& today);
    void wordLevel(Language language);
    void wordBest(Language language);

    void setScore(int score);
    void setBest(int best);
    void playCup() { cup_.play(); }
    void playCrown() { crown_.play(); }

    Vec2 scoreCenter() const { return score_.toStage(); }

private:
    Text& level_;
    Text& levelCaption_;
    Sprite& cup_;
    Group& scores_;
    Text& score_;
    Text& best_;
    Text& bestCaption_;
    Sprite& crown_;
    /// Set while a date is shown.
    std::optional<int> weekday_;
};

} // namespace quarvel
