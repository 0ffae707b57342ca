// orvane-loudness FILE.raw...: the integrated loudness of each recording, in LUFS, K-weighted and gated in the
// broadcast way. The recordings are raw 16-bit stereo at 44.1 kHz; silence reads -70.
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <numbers>
#include <numeric>
#include <vector>

namespace {

constexpr double rate = 44100;

// A second-order filter with its coefficients already divided by a0. The state carries over from
// sample to sample, so each channel of each recording needs its own copy.
struct Biquad {
    std::array<double, 3> b;
    std::array<double, 2> a;
    std::array<double, 2> state{};

    double operator()(double in) {
        const double out = b[0] * in + state[0];
        // state[0] must be renewed first, since it reads the state[1] left by the previous sample.
        state[0] = b[1] * in - a[0] * out + state[1];
        state[1] = b[2] * in - a[1] * out;
        return out;
    }
};

// The shelf that stands for the head, then the high pass, designed for this sample rate.
std::array<Biquad, 2> kWeighting() {
    double k = std::tan(std::numbers::pi * 1681.974450955533 / rate);
    double q = 0.7071752369554196;
    const double high = std::pow(10, 3.999843853973347 / 20);
    const double band = std::pow(high, 0.4996667741545416);
    double a0 = 1 + k / q + k * k;
    const Biquad shelf{
        {(high + band * k / q + k * k) / a0, 2 * (k * k - high) / a0, (high - band * k / q + k * k) / a0},
        {2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0}};
    k = std::tan(std::numbers::pi * 38.13547087602444 / rate);
    q = 0.5003270373238773;
    a0 = 1 + k / q + k * k;
    // The numerator adds up to 0, so a constant offset in the recording dies away.
    const Biquad highPass{{1, -2, 1}, {2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0}};
    return {shelf, highPass};
}

double loudness(double power) {
    // Zero power has no logarithm; -200 stands in for it and lies below both gates.
    return power > 0 ? -0.691 + 10 * std::log10(power) : -200;
}

// Frames are read in the machine's own byte order. A last piece shorter than 100 ms is dropped,
// and a recording under 400 ms yields no block and reads -70.
double integrated(std::istream& in) {
    std::array<std::array<Biquad, 2>, 2> filters{kWeighting(), kWeighting()};
    std::vector<double> quarters; // the power of each 100 ms
    double sum = 0;
    int count = 0;
    std::array<std::int16_t, 2> frame{};
    while (in.read(reinterpret_cast<char*>(frame.data()), sizeof frame)) {
        for (int side = 0; side < 2; ++side) {
            const double weighted = filters[side][1](filters[side][0](frame[side] / 32768.0));
            sum += weighted * weighted;
        }
        // 44100 / 10 is exactly 4410, so comparing the count with a double is exact.
        if (++count == rate / 10) {
            quarters.push_back(sum / count);
            sum = 0;
            count = 0;
        }
    }
    std::vector<double> blocks;
    // Each block spans four tenths of a second and starts one tenth after the last, so 10 quarters
    // give 7 blocks.
    for (std::size_t at = 3; at < quarters.size(); ++at)
        if (const double power = (quarters[at - 3] + quarters[at - 2] + quarters[at - 1] + quarters[at]) / 4;
            loudness(power) > -70)
            blocks.push_back(power);
    if (blocks.empty())
        return -70;
    // The mean is taken over powers, not decibels. Equal numbers of blocks at -20 and -50 average
    // about -23, which puts the gate near -33 and drops the quiet ones.
    const double gate = loudness(std::reduce(blocks.begin(), blocks.end()) / static_cast<double>(blocks.size())) - 10;
    double kept = 0;
    int keptCount = 0;
    for (const double power : blocks)
        if (loudness(power) > gate) {
            kept += power;
            ++keptCount;
        }
    // keptCount cannot be 0 here: the loudest block is at least as loud as the mean, and the gate
    // lies 10 below that.
    return loudness(kept / keptCount);
}

} // namespace

// The first file that cannot be opened ends the run with 1, after the results before it have been
// printed.
int main(int count, char** arguments) {
    for (int at = 1; at < count; ++at) {
        std::ifstream in(arguments[at], std::ios::binary);
        if (!in) {
            std::cerr << "cannot read " << arguments[at] << '\n';
            return 1;
        }
        std::cout << std::round(integrated(in) * 10) / 10 << ' ' << arguments[at] << '\n';
    }
}
