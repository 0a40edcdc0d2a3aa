// The help centre's questions and answers, read as `helpSceneModule::entries[0].question[lang]`.
#pragma once

#include "app/texts/localized.h"

#include <span>

namespace quarvel::helpSceneModule {

/// The paragraphs of one answer.
struct Paragraphs : std::span<const Phrase> {
    template <std::size_t count>
    // NOLINTNEXTLINE(google-explicit-constructor): the tables name their arrays as they are.
    constexpr Paragraphs(const std::array<Phrase, count>& paragraphs) : std::span<const Phrase>(paragraphs) {}
};

/// An answer has the same number of paragraphs in every language, with its picture at the same place.
struct Entry {
    Localized<Phrase> question;
    Localized<Paragraphs> answer;
};

/// The paragraph that stands for the help picture.
inline constexpr Phrase picture = "img:";

constexpr bool isPicture(std::string_view paragraph) {
    return paragraph.starts_with(picture);
}

extern const std::array<Entry, 5> entries;

} // namespace quarvel::helpSceneModule
