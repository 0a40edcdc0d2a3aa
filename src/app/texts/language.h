// The main text table, read as `language::best[lang]` or `language::paused[lang].soundRow`.
#pragma once

#include "app/texts/localized.h"

namespace quarvel {

/// A heading and the sentence under it.
struct TitledText {
    Text title, text;
};

} // namespace quarvel

namespace quarvel::language {

// Menu, settings and side screens: menu_texts.cpp.

struct SettingsTexts {
    Text gameTitle, soundRow, languageRow, languageButton, menuTitle;
    Text scoresRow; ///< Also the title of the high-score table.
    Text scoresButton;
};

struct ExitQuestion {
    Text question, quit, cancel;
};

/// Each language's name for itself.
extern const Localized<Text> lang;
/// The title of the language list.
extern const Localized<Text> languageText;
extern const Localized<Text> helpCenter;
/// The Classic, Dynamic and Daily modes: three words separated by blanks.
extern const Localized<Text> modes;
extern const Localized<Text> playText;
extern const Localized<SettingsTexts> paused;
extern const Localized<ExitQuestion> exit;
/// Today, week, month, year and all time, separated by "|".
extern const Localized<Text> scores;
/// The title of the tile-skin chooser.
extern const Localized<Text> tile;

// The daily challenge: calendar_texts.cpp.

extern const Localized<Text> dailyChallenge;
/// Twelve names separated by blanks.
extern const Localized<Text> months;
/// Seven column heads separated by commas, Sunday first.
extern const Localized<Text> weekDays;
/// Seven full names separated by blanks, Sunday first.
extern const Localized<Text> wDay;
extern const Localized<Text> gemsWon;
/// Says that today's puzzle is solved.
extern const Localized<Text> todayPuzzle;
extern const Localized<Text> comeBackTomorrow;

// The play scene: board_texts.cpp.

struct PanelButtons {
    Text menu, restart, newCode;
};

struct Confirmation {
    Text title, text, confirm, cancel;
};

extern const Localized<Text> best;
/// The caption of the level number.
extern const Localized<Text> stage2;
/// The win banner's last line; "#" stands for the number of the next level.
extern const Localized<Text> stage;
extern const Localized<Text> scoreWord;
/// Words of praise, one of which is drawn at random.
extern const Localized<std::array<Text, 6>> congratulate;
extern const Localized<Text> continueText;
extern const Localized<Text> tryAgain;
extern const Localized<PanelButtons> settLabel;
extern const Localized<TitledText> outOfMoves;
/// Asked before adding numbers while a pair is still left.
extern const Localized<Confirmation> addNumbersQuest;
extern const Localized<Text> swapDesc;
extern const Localized<Text> bombDesc;

// Message boxes, sharing and reminders: message_texts.cpp.

struct RatingRequest {
    Text title, text, later, rate;
};

/// A message box's only button, in every language.
inline constexpr std::string_view ok = "OK";
/// The title over `generalError`, in every language.
inline constexpr std::string_view oops = "Oops!";

extern const Localized<TitledText> noInternet;
/// Says that no video can be offered.
extern const Localized<Text> generalError;
/// Shown both when sharing is impossible and when a video fails.
extern const Localized<TitledText> noshare;
/// The message that goes out with the store address.
extern const Localized<Text> scene1Share;
extern const Localized<RatingRequest> rateIt;
/// Daily reminders, one of which is drawn at random; each is a title, "|" and a body.
extern const Localized<std::array<Text, 3>> notifMessage;
/// Shown once every Dynamic level is done.
extern const Localized<Text> updateRequired;

/// The code-breaking game: secret_code_texts.cpp.
namespace secretCode {

struct Rules {
    Text title, tries, colors, rightSpot, wrongSpot, notInCode;
};

struct Statistics {
    Text played, winPercentage, currentStreak, longestStreak, heading;
    Text revealLabel; ///< Stands above the code after a lost game.
};

extern const Localized<Rules> howTo;
extern const Localized<Text> title;
extern const Localized<Text> submit;
extern const Localized<Text> gameOver;
extern const Localized<Statistics> statsColumn;

} // namespace secretCode

} // namespace quarvel::language
