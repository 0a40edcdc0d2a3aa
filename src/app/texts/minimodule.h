// The texts of the mini-games hub and of 2048, read as `minimodule::dosMil48[lang].newGame`.
#pragma once

#include "app/texts/localized.h"

namespace quarvel::minimodule {

/// One row per code of `allLang`; leaving one out does not compile.
template <Mandatory T>
struct Rows {
    T en, es, fr, it, pt, zh, ja, ko, de, ru, hi, in, pl, tr, vi;

    constexpr const T& operator[](Language language) const {
        const std::array rows{&en, &es, &fr, &it, &pt, &zh, &ja, &ko, &de, &ru, &hi, &in, &pl, &tr, &vi};
        std::size_t row = 0;
        while (allLang[row] != langCode[language])
            ++row;
        return *rows[row];
    }
};

struct Buttons {
    Phrase cancel, confirm;
};

struct Texts2048 {
    Phrase newGame, newGameQuestion;
    Phrase winStatistics; ///< Holds `movesPlaceholder` and `timePlaceholder`.
    Phrase hint, winTitle;
};

inline constexpr std::string_view movesPlaceholder = "922";
inline constexpr std::string_view timePlaceholder = "10:49";

/// The hub's title.
extern const Rows<Phrase> title;
/// The title of 2048's game-over popup.
extern const Rows<Phrase> jump;
/// The label of that popup's button.
extern const Rows<Phrase> tryAgain;
/// The buttons of the new-game question.
extern const Rows<Buttons> bttns;
/// "Dos mil 48" is 2048.
extern const Rows<Texts2048> dosMil48;

} // namespace quarvel::minimodule
