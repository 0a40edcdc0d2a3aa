// The slice of the fuzzing: seeded damage to each reader's samples.
#include "rules/random.h"
#include "soak/readers/readers.h"

#include <gtest/gtest.h>

#include <array>

namespace quarvel::soak {
namespace {

void damage(std::string& text, rules::Random& random) {
    // The empty word stands twice, so 2 of the 13 entries delete without putting anything in.
    constexpr std::array words{"",     "",   "0",  "9", "-1", "2147483647", "1e99",
                               "null", "[]", "\"", "|", "?",  "\xFF"};
    // A place equal to the size is valid for replace(), which then appends; a count that runs past
    // the end is cut short.
    const auto place = static_cast<std::size_t>(random.between(0, static_cast<int>(text.size())));
    text.replace(place, static_cast<std::size_t>(random.below(3)), random.pick(words));
}

TEST(Readers, SurviveDamagedSamples) {
    // The fixed seed repeats the same inputs in each run.
    rules::Random random(1);
    for (const Reader& reader : allReaders()) {
        const std::vector<std::string> samples = reader.samples();
        for (int round = 0; round < 300; ++round) {
            std::string input = random.pick(samples);
            // Rounds 0, 4, 8 and so on try a sample undamaged; the others damage it one to three
            // times.
            for (int count = round % 4; count > 0; --count)
                damage(input, random);
            ASSERT_EQ(reader.check(input), std::nullopt) << reader.name << ": " << input;
        }
    }
}

} // namespace
} // namespace quarvel::soak
