// The texts of the tutorial and of the tips on the board, read as `tutorialmodule::steps[lang][2].title`.
#pragma once

#include "app/texts/language.h"

namespace quarvel::tutorialmodule {

struct EndScreen {
    Phrase message, play, replay;
};

/// The tutorial's title.
extern const Localized<Phrase> howTo;
extern const Localized<std::array<TitledText, 6>> steps;
extern const Localized<EndScreen> final;
/// The end screen appends the colon.
extern const Localized<Phrase> tipsTitle;
/// Explains the picture on the end screen.
extern const Localized<Phrase> tips;

/// The tip under a new player's first board.
extern const Localized<Phrase> Nobooster; // NOLINT(readability-identifier-naming): the text's own key.
/// The spotlight on a locked tile.
extern const Localized<TitledText> tipHidden;
/// The spotlight on a fruit (mode 2).
extern const Localized<Phrase> titleTipGems2;
extern const Localized<Phrase> tipsGems2;
/// The spotlight on a gem (mode 3).
extern const Localized<Phrase> titleTipGems3;
extern const Localized<Phrase> tipsGems3;

} // namespace quarvel::tutorialmodule
