/*
 * Turns places and seeds into repeatable pseudo-random values. `noise` blends the slopes that a
 * hash gives the four lattice corners around a point, and `fractal` adds up ever finer layers of
 * it. Dice keep a running state instead, so their results depend on the order of the calls.
 */
#include "painter/core/Noise.h"

namespace orvane::painter {

namespace {

double slope(int column, int row, unsigned seed, Point towards) {
    unsigned hash =
        static_cast<unsigned>(column) * 374761393U + static_cast<unsigned>(row) * 668265263U + seed * 2246822519U;
    hash = (hash ^ hash >> 13) * 1274126177U;
    hash ^= hash >> 16;
    return towards.dot({(hash & 255) - 127.5, (hash >> 8 & 255) - 127.5}) / 64;
}

} // namespace

double noise(Point at, double size, unsigned seed) {
    // Turned, so that the lattice never lines up with the screen, and moved, so that truncation rounds down.
    const Point p = Point{at.x * 0.8 + at.y * 0.6, at.y * 0.8 - at.x * 0.6} * (1 / size) + Point{65536.3, 65536.7};
    const int column = static_cast<int>(p.x);
    const int row = static_cast<int>(p.y);
    const double x = p.x - column;
    const double y = p.y - row;
    // This curve is level at 0 and 1, so neighbouring cells meet without a crease.
    const double u = x * x * (3 - 2 * x);
    const double v = y * y * (3 - 2 * y);
    const double upper = slope(column, row, seed, {x, y}) * (1 - u) + slope(column + 1, row, seed, {x - 1, y}) * u;
    const double lower =
        slope(column, row + 1, seed, {x, y - 1}) * (1 - u) + slope(column + 1, row + 1, seed, {x - 1, y - 1}) * u;
    return upper + (lower - upper) * v;
}

double fractal(Point at, double size, int octaves, unsigned seed) {
    double sum = 0;
    double weight = 0.7;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += weight * noise(at, size, seed + 31 * octave);
        size /= 2.13;
        weight *= 0.55;
    }
    return sum;
}

double Dice::between(double low, double high) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    // The upper 32 bits over 2^32 give a share below 1, which keeps the index in `pick` inside a
    // list that is not empty.
    const std::uint64_t mixed = (state ^ state >> 29) * 0x9e3779b97f4a7c15ULL;
    return low + (high - low) * static_cast<double>(mixed >> 32) / 4294967296.0;
}

} // namespace orvane::painter
