#include "platform/sdl/PixelRows.h"

// The widest rows, built for AVX2 whatever the rest of the program is built for, and used only where the processor
// has it. The sums are those of the narrow rows, in the same order, so the pixels are the same; what the eight-pixel
// loops leave over at the end of a row, the narrow rows draw.

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))

#include <immintrin.h>

#include <array>
#include <cstddef>

#define ORVANE_AVX2 __attribute__((target("avx2")))

namespace orvane::pixels {
namespace {

// Four pixels a register, each channel in 16 bits: two in each half.
using Wide = __m256i;

ORVANE_AVX2 Wide widened(Wide bytes) {
    return _mm256_unpacklo_epi8(bytes, _mm256_setzero_si256());
}

ORVANE_AVX2 Wide widenedHigh(Wide bytes) {
    return _mm256_unpackhi_epi8(bytes, _mm256_setzero_si256());
}

ORVANE_AVX2 Wide scaledWide(Wide channels, Wide level) {
    const Wide product = _mm256_add_epi16(_mm256_mullo_epi16(channels, level), _mm256_set1_epi16(0x80));
    return _mm256_srli_epi16(_mm256_add_epi16(product, _mm256_srli_epi16(product, 8)), 8);
}

ORVANE_AVX2 Wide mixedWide(Wide from, Wide to, Wide stay, Wide share) {
    return _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(from, stay), _mm256_mullo_epi16(to, share)), 8);
}

ORVANE_AVX2 Wide overWide(Wide under, Wide pixel) {
    const Wide alpha = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(pixel, 0xFF), 0xFF);
    return _mm256_add_epi16(pixel, scaledWide(under, _mm256_sub_epi16(_mm256_set1_epi16(255), alpha)));
}

ORVANE_AVX2 bool clear(Wide pixels) {
    return _mm256_testz_si256(pixels, pixels) != 0;
}

// Eight pixels of `to`, given as 16-bit channels as `widened` and `widenedHigh` part them, faded and laid over what
// is there.
ORVANE_AVX2 void putEight(std::uint32_t* to, Wide low, Wide high, std::uint32_t level) {
    if (level != 255) {
        const Wide fade = _mm256_set1_epi16(static_cast<short>(level));
        low = scaledWide(low, fade);
        high = scaledWide(high, fade);
    }
    const Wide under = _mm256_loadu_si256(reinterpret_cast<const Wide*>(to));
    const Wide drawn = _mm256_packus_epi16(overWide(widened(under), low), overWide(widenedHigh(under), high));
    _mm256_storeu_si256(reinterpret_cast<Wide*>(to), drawn);
}

ORVANE_AVX2 Wide loaded(const std::uint32_t* pixels) {
    return _mm256_loadu_si256(reinterpret_cast<const Wide*>(pixels));
}

ORVANE_AVX2 void blendWide(std::uint32_t* to, const std::uint32_t* from, int count, std::uint32_t level) {
    int done = 0;
    for (; done + 8 <= count; done += 8)
        if (const Wide pixels = loaded(from + done); !clear(pixels))
            putEight(to + done, widened(pixels), widenedHigh(pixels), level);
    blend(to + done, from + done, count - done, level);
}

// The four pixels about each of eight points, and how far across and down between them the points lie.
struct Corners {
    Wide topLeft;
    Wide topRight;
    Wide bottomLeft;
    Wide bottomRight;
};
struct Shares {
    Wide acrossStay;
    Wide across;
    Wide downStay;
    Wide down;
};

// The pixels mixed for the four points that `widened` (or `widenedHigh`) takes.
template <bool high>
ORVANE_AVX2 Wide betweenHalf(const Corners& corners, const Shares& shares) {
    const auto widen = high ? widenedHigh : widened;
    const Wide left = mixedWide(widen(corners.topLeft), widen(corners.bottomLeft), shares.downStay, shares.down);
    const Wide right = mixedWide(widen(corners.topRight), widen(corners.bottomRight), shares.downStay, shares.down);
    return mixedWide(left, right, shares.acrossStay, shares.across);
}

ORVANE_AVX2 void blendBetweenWide(std::uint32_t* to, const std::uint32_t* upper, const std::uint32_t* lower, int count,
                                  std::uint32_t shareAcross, std::uint32_t shareDown, std::uint32_t level) {
    const Shares shares{
        _mm256_set1_epi16(static_cast<short>(256 - shareAcross)), _mm256_set1_epi16(static_cast<short>(shareAcross)),
        _mm256_set1_epi16(static_cast<short>(256 - shareDown)), _mm256_set1_epi16(static_cast<short>(shareDown))};
    int done = 0;
    for (; done + 8 <= count; done += 8) {
        const Corners corners{loaded(upper + done), loaded(upper + done + 1), loaded(lower + done),
                              loaded(lower + done + 1)};
        if (clear(_mm256_or_si256(_mm256_or_si256(corners.topLeft, corners.topRight),
                                  _mm256_or_si256(corners.bottomLeft, corners.bottomRight))))
            continue;
        putEight(to + done, betweenHalf<false>(corners, shares), betweenHalf<true>(corners, shares), level);
    }
    blendBetween(to + done, upper + done, lower + done, count - done, shareAcross, shareDown, level);
}

// Each of a point's two pixels of a row, for four points: the first and third point's in the halves of `even`, the
// second and fourth's in those of `odd`, as `widened` and `widenedHigh` part them.
struct Pairs {
    Wide even;
    Wide odd;
};

// Four shares, one a point, spread over the channels of the pixels that `Pairs` holds for it.
ORVANE_AVX2 Pairs spread(__m128i shares) {
    const Wide both = _mm256_broadcastsi128_si256(shares);
    const Wide evenPick = _mm256_setr_epi8(0, -128, 0, -128, 0, -128, 0, -128, 0, -128, 0, -128, 0, -128, 0, -128, 8,
                                           -128, 8, -128, 8, -128, 8, -128, 8, -128, 8, -128, 8, -128, 8, -128);
    const Wide oddPick = _mm256_add_epi8(evenPick, _mm256_set1_epi8(4));
    return {_mm256_shuffle_epi8(both, evenPick), _mm256_shuffle_epi8(both, oddPick)};
}

// The pixel that each of four points lies on and the one to its right, `offset` pixels on.
ORVANE_AVX2 Wide pairsAt(const std::array<const std::uint32_t*, 4>& firsts, int offset) {
    const auto pair = [&](std::size_t point) {
        return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(firsts.at(point) + offset));
    };
    return _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_unpacklo_epi64(pair(0), pair(1))),
                                   _mm_unpacklo_epi64(pair(2), pair(3)), 1);
}

// Down between the rows, then across between a point's two pixels, which leaves the point in the low half of each
// 128 bits.
ORVANE_AVX2 Wide weighed(Wide upper, Wide lower, Wide across, Wide down) {
    const Wide whole = _mm256_set1_epi16(256);
    const Wide sides = mixedWide(upper, lower, _mm256_sub_epi16(whole, down), down);
    const Wide product = _mm256_mullo_epi16(sides, _mm256_blend_epi16(_mm256_sub_epi16(whole, across), across, 0xF0));
    const Wide summed = _mm256_add_epi16(product, _mm256_shuffle_epi32(product, _MM_SHUFFLE(1, 0, 3, 2)));
    return _mm256_srli_epi16(summed, 8);
}

ORVANE_AVX2 void blendWalkingWide(std::uint32_t* to, const std::uint32_t* image, int width, int height, int count,
                                  Walk walk, std::uint32_t level) {
    const auto lastColumn = static_cast<unsigned>(width - 2);
    const auto lastRow = static_cast<unsigned>(height - 2);
    const auto inside = [&](std::int32_t across, std::int32_t down) {
        return static_cast<unsigned>(across >> 16) <= lastColumn && static_cast<unsigned>(down >> 16) <= lastRow;
    };
    const __m128i acrossSteps = _mm_mullo_epi32(_mm_set1_epi32(walk.acrossStep), _mm_setr_epi32(0, 1, 2, 3));
    const __m128i downSteps = _mm_mullo_epi32(_mm_set1_epi32(walk.downStep), _mm_setr_epi32(0, 1, 2, 3));
    const __m128i shareMask = _mm_set1_epi32(0xFF);
    int x = 0;
    // Within a row the points lie on a line, so all four are in the image if the first and the last are.
    for (; x + 4 <= count && inside(walk.across, walk.down) &&
           inside(walk.across + 3 * walk.acrossStep, walk.down + 3 * walk.downStep);
         x += 4, walk.across += 4 * walk.acrossStep, walk.down += 4 * walk.downStep) {
        const __m128i across = _mm_add_epi32(_mm_set1_epi32(walk.across), acrossSteps);
        const __m128i down = _mm_add_epi32(_mm_set1_epi32(walk.down), downSteps);
        std::array<const std::uint32_t*, 4> firsts{};
        for (std::size_t point = 0; point < firsts.size(); ++point) {
            const auto steps = static_cast<std::int32_t>(point);
            firsts.at(point) = image + static_cast<std::ptrdiff_t>((walk.down + steps * walk.downStep) >> 16) * width +
                               ((walk.across + steps * walk.acrossStep) >> 16);
        }
        const Wide upper = pairsAt(firsts, 0);
        const Wide lower = pairsAt(firsts, width);
        if (clear(_mm256_or_si256(upper, lower)))
            continue;
        const Pairs acrossShares = spread(_mm_and_si128(_mm_srli_epi32(across, 8), shareMask));
        const Pairs downShares = spread(_mm_and_si128(_mm_srli_epi32(down, 8), shareMask));
        const Wide even = weighed(widened(upper), widened(lower), acrossShares.even, downShares.even);
        const Wide odd = weighed(widenedHigh(upper), widenedHigh(lower), acrossShares.odd, downShares.odd);
        Wide pixels = _mm256_unpacklo_epi64(even, odd);
        if (level != 255)
            pixels = scaledWide(pixels, _mm256_set1_epi16(static_cast<short>(level)));
        const Wide under = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(to + x)));
        const Wide drawn = overWide(under, pixels);
        const Wide packed = _mm256_permute4x64_epi64(_mm256_packus_epi16(drawn, drawn), _MM_SHUFFLE(3, 1, 2, 0));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + x), _mm256_castsi256_si128(packed));
    }
    blendWalking(to + x, image, width, height, count - x, walk, level);
}

} // namespace

std::optional<Rows> avx2() {
    if (__builtin_cpu_supports("avx2") == 0)
        return std::nullopt;
    return Rows{blendWide, blendBetweenWide, blendWalkingWide};
}

} // namespace orvane::pixels

#else

namespace orvane::pixels {

std::optional<Rows> avx2() {
    return std::nullopt;
}

} // namespace orvane::pixels

#endif
