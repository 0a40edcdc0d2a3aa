// The main text table, read as `language::best[lang]` or `language::paused[lang].soundRow`.
#pragma once

#include "app/texts/localized.h"

namespace quarvel {

/// A heading and the sentence under it.
struct TitledText {
    Phrase title, text;
};

} // namespace quarvel

namespace quarvel::language {

// Menu, settings and side screens: menu_texts.cpp.

struct SettingsTexts {
    Phrase gameTitle, soundRow, languageRow, languageButton, menuTitle;
    Phrase scoresRow; ///< Also the title of the high-score table.
    Phrase scoresButton;
};

struct ExitQuestion {
    Phrase question, quit, cancel;
};

/// Each language's name for itself.
extern const Localized<Phrase> lang;
/// The title of the language list.
extern const Localized<Phrase> languageText;
extern const Localized<Phrase> helpCenter;
/// The Classic, Dynamic and Daily modes: three words separated by blanks.
extern const Localized<Phrase> modes;
extern const Localized<Phrase> playText;
extern const Localized<SettingsTexts> paused;
extern const Localized<ExitQuestion> exit;
/// Today, week, month, year and all time, separated by "|".
extern const Localized<Phrase> scores;
/// The title of the tile-skin chooser.
extern const Localized<Phrase> tile;

// The daily challenge: calendar_texts.cpp.

extern const Localized<Phrase> dailyChallenge;
/// Twelve names separated by blanks.
extern const Localized<Phrase> months;
/// Seven column heads separated by commas, Sunday first.
extern const Localized<Phrase> weekDays;
/// Seven full names separated by blanks, Sunday first.
extern const Localized<Phrase> wDay;
extern const Localized<Phrase> gemsWon;
/// Says that today's puzzle is solved.
extern const Localized<Phrase> todayPuzzle;
extern const Localized<Phrase> comeBackTomorrow;

// The play scene: board_texts.cpp.

struct PanelButtons {
    Phrase menu, restart, newCode;
};

struct Confirmation {
    Phrase title, text, confirm, cancel;
};

extern const Localized<Phrase> best;
/// The caption of the level number.
extern const Localized<Phrase> stage2;
/// The win banner's last line; "#" stands for the number of the next level.
extern const Localized<Phrase> stage;
extern const Localized<Phrase> scoreWord;
/// Words of praise, one of which is drawn at random.
extern const Localized<std::array<Phrase, 6>> congratulate;
extern const Localized<Phrase> continueText;
extern const Localized<Phrase> tryAgain;
extern const Localized<PanelButtons> settLabel;
extern const Localized<TitledText> outOfMoves;
/// Asked before adding numbers while a pair is still left.
extern const Localized<Confirmation> addNumbersQuest;
extern const Localized<Phrase> swapDesc;
extern const Localized<Phrase> bombDesc;

// Message boxes, sharing and reminders: message_texts.cpp.

struct RatingRequest {
    Phrase title, text, later, rate;
};

/// A message box's only button, in every language.
inline constexpr std::string_view ok = "OK";
/// The title over `generalError`, in every language.
inline constexpr std::string_view oops = "Oops!";

extern const Localized<TitledText> noInternet;
/// Shown when no video can be offered and when a level cannot be read, so it names neither.
extern const Localized<Phrase> generalError;
/// Shown once a run, when the player's progress could not be saved.
extern const Localized<TitledText> saveFailed;
/// Shown both when sharing is impossible and when a video fails.
extern const Localized<TitledText> noshare;
/// The message that goes out with the store address.
extern const Localized<Phrase> scene1Share;
extern const Localized<RatingRequest> rateIt;
/// Daily reminders, one of which is drawn at random; each is a title, "|" and a body.
extern const Localized<std::array<Phrase, 3>> notifMessage;
/// Shown once every Dynamic level is done.
extern const Localized<Phrase> updateRequired;

/// The code-breaking game: secret_code_texts.cpp.
namespace secretCode {

struct Rules {
    Phrase title, tries, colors, rightSpot, wrongSpot, notInCode;
};

struct Statistics {
    Phrase played, winPercentage, currentStreak, longestStreak, heading;
    Phrase revealLabel; ///< Stands above the code after a lost game.
};

extern const Localized<Rules> howTo;
extern const Localized<Phrase> title;
extern const Localized<Phrase> submit;
extern const Localized<Phrase> gameOver;
extern const Localized<Statistics> statsColumn;

} // namespace secretCode

} // namespace quarvel::language
