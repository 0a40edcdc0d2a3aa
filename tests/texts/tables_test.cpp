/*
 * Checks that the text tables are complete and keep their shape in every language. A table short
 * of a language or text is refused at compile time. Some entries pack a list into one string, so
 * the tests split them and count the pieces: a separator too many or too few in a translation
 * would change the count. The rest compares picture positions with the English answers and looks
 * languages up by code and index.
 */
#include "app/texts/help_scene_module.h"
#include "app/texts/language.h"
#include "app/texts/minimodule.h"
#include "rules/text.h"

#include <gmock/gmock.h>

#include <string>

namespace quarvel {
namespace {

using testing::AllOf;
using testing::Each;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// A table that cannot be built from these parts makes the requires-expression false instead of
// stopping the compiler, which lets the assertions below test for refusal.
template <typename Table, typename... Parts>
constexpr bool canBeMadeOf = requires(Parts... parts) {
    Table{parts...};
};

using T = Phrase;
// Eleven phrases, one for each language, are accepted, and ten are refused.
static_assert(canBeMadeOf<Localized<Phrase>, T, T, T, T, T, T, T, T, T, T, T>);
static_assert(!canBeMadeOf<Localized<Phrase>, T, T, T, T, T, T, T, T, T, T>,
              "a missing language must not compile");
static_assert(canBeMadeOf<TitledText, T, T>);
static_assert(!canBeMadeOf<TitledText, T>, "a missing text must not compile");

bool holdsOnce(std::string_view text, std::string_view placeholder) {
    // First and last occurrence are the same place only if there is just one. The test for npos
    // comes first because an absent placeholder makes both searches equal too.
    return text.find(placeholder) != std::string_view::npos &&
           text.find(placeholder) == text.rfind(placeholder);
}

auto arePieces(std::size_t count) {
    return AllOf(SizeIs(count), Each(Not(IsEmpty())));
}

class EveryLanguage : public testing::TestWithParam<Language> {};

// The empty prefix and the language code as suffix keep test names short; GoogleTest needs the
// suffixes to be unique.
INSTANTIATE_TEST_SUITE_P(, EveryLanguage, testing::ValuesIn(languages),
                         [](const auto& test) { return std::string(langCode[test.param]); });

TEST_P(EveryLanguage, SplitEntriesAndPlaceholdersKeepTheirShape) {
    const Language lang = GetParam();
    EXPECT_THAT(rules::split(language::months[lang], " "), arePieces(12));
    EXPECT_THAT(rules::split(language::weekDays[lang], ","), arePieces(7));
    EXPECT_THAT(rules::split(language::wDay[lang], " "), arePieces(7));
    EXPECT_THAT(rules::split(language::modes[lang], " "), arePieces(3));
    EXPECT_THAT(rules::split(language::scores[lang], "|"), arePieces(5));
    for (const Phrase reminder : language::notifMessage[lang])
        EXPECT_THAT(rules::split(reminder, "|"), arePieces(2));

    EXPECT_TRUE(holdsOnce(language::stage[lang], "#"));
    EXPECT_TRUE(holdsOnce(minimodule::dosMil48[lang].winStatistics, minimodule::movesPlaceholder));
    EXPECT_TRUE(holdsOnce(minimodule::dosMil48[lang].winStatistics, minimodule::timePlaceholder));
}

TEST(HelpCentre, PicturesStandAtTheSamePlacesInEveryLanguage) {
    for (const auto& entry : helpSceneModule::entries) {
        for (const Language lang : languages) {
            // English is the yardstick: its number of parts bounds the loop, and the other
            // languages must have pictures at exactly the same positions.
            for (std::size_t i = 0; i < entry.answer.en.size(); ++i) {
                EXPECT_EQ(helpSceneModule::isPicture(entry.answer[lang][i]),
                          helpSceneModule::isPicture(entry.answer.en[i]))
                    << entry.question[lang];
            }
        }
    }
}

TEST(Languages, StoredIndexAndCodeFindTheRightRow) {
    // Two empty results would be equal too, so the next line also pins index 9 to the German row
    // by its text. Index 11 is the last language, which makes 0 and 12 the nearest values to
    // refuse.
    EXPECT_EQ(languageFromCode("de"), languageFromIndex(9));
    EXPECT_EQ(language::helpCenter[*languageFromIndex(9)], "HILFEZENTRUM");
    EXPECT_EQ(languageFromCode("pl"), std::nullopt);
    EXPECT_EQ(languageFromIndex(0), std::nullopt);
    EXPECT_EQ(languageFromIndex(12), std::nullopt);

    // Turkish is the eleventh language but the mini games' fourteenth row.
    EXPECT_EQ(minimodule::title[Language::russian], "Мини-игры");
    EXPECT_EQ(minimodule::title[*languageFromIndex(11)], "Mini oyunlar");
}

} // namespace
} // namespace quarvel
