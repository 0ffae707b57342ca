#pragma once

#include "painter/core/Point.h"

#include <cstdint>
#include <iterator>

namespace orvane::painter {

/// Smooth noise from about -1 to 1, with features `size` units across.
double noise(Point at, double size, unsigned seed = 0);
/// Noise with `octaves` layers of ever finer detail.
double fractal(Point at, double size, int octaves, unsigned seed = 0);

/// Seeded dice that fall the same way with every standard library.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state(seed) {}

    double between(double low, double high);
    bool chance(double share) { return between(0, 1) < share; }
    Point offset(double reach) { return {between(-reach, reach), between(-reach, reach)}; }
    template <typename List>
    auto pick(const List& list) {
        return list[static_cast<std::size_t>(between(0, static_cast<double>(std::size(list))))];
    }

private:
    std::uint64_t state;
};

} // namespace orvane::painter
