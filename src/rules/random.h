// The game's source of chance: a seed gives the same numbers on every platform.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace quarvel::rules {

/// SplitMix64, with distributions of its own because the standard ones differ between libraries.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// 64 random bits, good as the seed of another Random.
    std::uint64_t next();

    /// A whole number from `low` to `high`, both included.
    int between(int low, int high);
    /// A whole number from 0 to `count` - 1.
    int below(int count) { return between(0, count - 1); }

    /// A fraction from 0 up to, but not including, 1.
    float fraction();
    /// A fraction from `low` to `high`.
    float uniform(float low, float high) { return low + (high - low) * fraction(); }

    /// One element of a list that is not empty.
    template <typename List>
    const auto& pick(const List& list) {
        return std::data(list)[below(static_cast<int>(std::size(list)))];
    }

    template <typename List>
    void shuffle(List& list) {
        for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last)
            std::swap(std::data(list)[last], std::data(list)[between(0, last)]);
    }

private:
    std::uint64_t state_;
};

} // namespace quarvel::rules
