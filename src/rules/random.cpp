#include "rules/random.h"

#include <cassert>

namespace quarvel::rules {

std::uint64_t Random::next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int Random::between(int low, int high) {
    assert(low <= high);
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    // With 64 bits over a count of at most 32, the bias of the remainder is negligible.
    return static_cast<int>(low + static_cast<std::int64_t>(next() % count));
}

float Random::fraction() {
    constexpr int floatBits = 24;
    return static_cast<float>(next() >> (64 - floatBits)) / (1 << floatBits);
}

} // namespace quarvel::rules
