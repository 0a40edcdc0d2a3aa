// The game's languages, and values that exist once in each of them.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>

namespace quarvel {

/// The values are the ones stored in the preference `indexLang`.
enum class Language {
    english = 1,
    spanish,
    french,
    italian,
    portuguese,
    chinese,
    japanese,
    korean,
    german,
    russian,
    turkish,
};

/// Every language, in the order of the language list.
inline constexpr std::array languages{
    Language::english,    Language::spanish, Language::french,   Language::italian,
    Language::portuguese, Language::chinese, Language::japanese, Language::korean,
    Language::german,     Language::russian, Language::turkish,
};

/// A UTF-8 string literal. It has no default, so an initialiser that leaves one out does not compile.
struct Phrase : std::string_view {
    template <std::size_t size>
    // NOLINTNEXTLINE(google-explicit-constructor): the tables are written as plain literals.
    constexpr Phrase(const char (&literal)[size]) : std::string_view(literal, size - 1) {}
};

/// A type whose initialiser cannot be left out: `Phrase`, or a struct or array of them.
template <typename T>
concept Mandatory = !std::is_default_constructible_v<T>;

/// One value per language; leaving a language out does not compile.
template <Mandatory T>
struct Localized {
    T en, es, fr, it, pt, zh, ja, ko, de, ru, tr;

    constexpr const T& operator[](Language language) const {
        const std::array rows{&en, &es, &fr, &it, &pt, &zh, &ja, &ko, &de, &ru, &tr};
        return *rows[static_cast<std::size_t>(language) - 1];
    }
};

/// The ISO 639-1 code of each language.
inline constexpr Localized<Phrase> langCode{"en", "es", "fr", "it", "pt", "zh", "ja", "ko", "de", "ru", "tr"};

/// The rows of the mini games' table, four of which ("in" is Indonesian) the game does not offer yet.
inline constexpr std::array<std::string_view, 15> allLang{"en", "es", "fr", "it", "pt", "zh", "ja", "ko",
                                                          "de", "ru", "hi", "in", "pl", "tr", "vi"};

/// The language with this `indexLang`, if there is one.
constexpr std::optional<Language> languageFromIndex(int indexLang) {
    if (indexLang < 1 || indexLang > static_cast<int>(languages.size()))
        return std::nullopt;
    return static_cast<Language>(indexLang);
}

/// The language with this two-letter code, if the game has it.
constexpr std::optional<Language> languageFromCode(std::string_view code) {
    for (const Language language : languages) {
        if (langCode[language] == code)
            return language;
    }
    return std::nullopt;
}

/// Whether the web builds' bitmap font can write the language.
constexpr bool hasBitmapGlyphs(Language language) {
    return language != Language::chinese && language != Language::japanese && language != Language::korean;
}

} // namespace quarvel
