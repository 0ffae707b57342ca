#pragma once

#include <cstdint>
#include <iterator>

namespace orvane {

// The one source of chance (SplitMix64). The same seed gives the same numbers with every compiler.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    // From 0 up to, but not including, 1.
    double unit() {
        std::uint64_t z = state += 0x9e3779b97f4a7c15U;
        z = (z ^ (z >> 30U)) * 0xbf58476d1ce4e5b9U;
        z = (z ^ (z >> 27U)) * 0x94d049bb133111ebU;
        return static_cast<double>((z ^ (z >> 31U)) >> 11U) * 0x1p-53;
    }

    // Both bounds included.
    int between(int low, int high) { return low + static_cast<int>(unit() * (high - low + 1)); }

    template <class List>
    const auto& pick(const List& list) {
        return list[between(0, static_cast<int>(std::size(list)) - 1)];
    }

private:
    std::uint64_t state;
};

} // namespace orvane
