/*
 * Lays rows of premultiplied pixels over a destination: pixel to pixel, shifted by a fraction of a
 * pixel, or sampled along a line through the image. Each blending function takes groups of pixels
 * with SSE2 where it can, then finishes the row with the plain loop, which also does all the work
 * without SSE2. Both paths build on twin helpers, plain and wide, that must be changed together or
 * the pixels will differ. `widest` hands callers the set of functions to use.
 */
#include "platform/sdl/PixelRows.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Every way of drawing gives the same pixels with SSE2 as without: the same sums in the same order.

namespace orvane::pixels {
namespace {

// Each channel times `level`, out of 255, rounded to the nearest: red with blue, and alpha with green, at once.
std::uint32_t scaled(std::uint32_t pixel, std::uint32_t level) {
    // Two channels share one word, 16 bits apart. A product is at most 255 * 255 + 128 = 65153, so
    // it never carries into its neighbour. Adding the product's own high byte before the shift
    // divides by 255: 200 at level 128 gives 25728, then 25828, then 100.
    std::uint32_t redBlue = (pixel & 0xFF00FFU) * level + 0x800080U;
    redBlue = ((redBlue + ((redBlue >> 8) & 0xFF00FFU)) >> 8) & 0xFF00FFU;
    std::uint32_t alphaGreen = ((pixel >> 8) & 0xFF00FFU) * level + 0x800080U;
    // Alpha and green already lie in the high bytes where they belong, so the last shift is left
    // out.
    alphaGreen = (alphaGreen + ((alphaGreen >> 8) & 0xFF00FFU)) & 0xFF00FF00U;
    return redBlue | alphaGreen;
}

// From one pixel to the other, `share` out of 256 of the way.
std::uint32_t mixed(std::uint32_t from, std::uint32_t to, std::uint32_t share) {
    // The weights add up to 256, so a shift divides, and the sum stays within 16 bits. It rounds
    // down: from 10 to 20 with share 64 is 3200 / 256, giving 12.
    const std::uint32_t stay = 256 - share;
    const std::uint32_t redBlue = (((from & 0xFF00FFU) * stay + (to & 0xFF00FFU) * share) >> 8) & 0xFF00FFU;
    const std::uint32_t alphaGreen = (((from >> 8) & 0xFF00FFU) * stay + ((to >> 8) & 0xFF00FFU) * share) & 0xFF00FF00U;
    return redBlue | alphaGreen;
}

// A premultiplied pixel over what is there.
void over(std::uint32_t& under, std::uint32_t pixel) {
    // Relies on no colour exceeding its alpha. What lies under is scaled to at most 255 - alpha,
    // so the plain addition cannot carry from one channel into the next.
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 255)
        under = pixel;
    else if (pixel != 0)
        under = pixel + scaled(under, 255 - alpha);
}

std::uint32_t between(std::uint32_t topLeft, std::uint32_t topRight, std::uint32_t bottomLeft,
                      std::uint32_t bottomRight, std::uint32_t shareAcross, std::uint32_t shareDown) {
    // Down first, then across, as the wide code does. Each step rounds down, so the order shows:
    // with 1 and 1 above 0 and 2, and both shares 128, this gives 0, but across first would give
    // 1.
    return mixed(mixed(topLeft, bottomLeft, shareDown), mixed(topRight, bottomRight, shareDown), shareAcross);
}

#if defined(__SSE2__)
// Two pixels a register, each channel in 16 bits.
using Wide = __m128i;

Wide widened(Wide bytes) {
    return _mm_unpacklo_epi8(bytes, _mm_setzero_si128());
}

Wide widenedHigh(Wide bytes) {
    return _mm_unpackhi_epi8(bytes, _mm_setzero_si128());
}

Wide scaledWide(Wide channels, Wide level) {
    // The sums of `scaled`, a channel to a lane. Products may pass 32767, so the shifts must be
    // the logical ones, which bring in zeros rather than a sign.
    const Wide product = _mm_add_epi16(_mm_mullo_epi16(channels, level), _mm_set1_epi16(0x80));
    return _mm_srli_epi16(_mm_add_epi16(product, _mm_srli_epi16(product, 8)), 8);
}

Wide mixedWide(Wide from, Wide to, Wide stay, Wide share) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(from, stay), _mm_mullo_epi16(to, share)), 8);
}

Wide overWide(Wide under, Wide pixel) {
    // Copies each pixel's alpha, its fourth lane, over all four of its lanes. The shortcuts of
    // `over` need no twin here: scaling by 0 gives 0 and scaling by 255 changes nothing.
    const Wide alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(pixel, 0xFF), 0xFF);
    return _mm_add_epi16(pixel, scaledWide(under, _mm_sub_epi16(_mm_set1_epi16(255), alpha)));
}

// Four pixels of `to`, given as 16-bit channels in two halves, faded and laid over what is there.
void putFour(std::uint32_t* to, Wide low, Wide high, std::uint32_t level) {
    if (level != 255) {
        const Wide fade = _mm_set1_epi16(static_cast<short>(level));
        low = scaledWide(low, fade);
        high = scaledWide(high, fade);
    }
    const Wide under = _mm_loadu_si128(reinterpret_cast<const Wide*>(to));
    const Wide drawn = _mm_packus_epi16(overWide(widened(under), low), overWide(widenedHigh(under), high));
    _mm_storeu_si128(reinterpret_cast<Wide*>(to), drawn);
}

bool clear(Wide pixels) {
    return _mm_movemask_epi8(_mm_cmpeq_epi32(pixels, _mm_setzero_si128())) == 0xFFFF;
}
#endif

} // namespace

void blend(std::uint32_t* to, const std::uint32_t* from, int count, std::uint32_t level) {
    int done = 0;
#if defined(__SSE2__)
    for (; done + 4 <= count; done += 4) {
        const Wide pixels = _mm_loadu_si128(reinterpret_cast<const Wide*>(from + done));
        // Clear pixels would leave the destination as it is, so skipping them only saves time.
        if (!clear(pixels))
            putFour(to + done, widened(pixels), widenedHigh(pixels), level);
    }
#endif
    for (; done < count; ++done)
        over(to[done], level == 255 ? from[done] : scaled(from[done], level));
}

void copy(std::uint32_t* to, const std::uint32_t* from, int count, std::uint32_t level) {
    // Unlike `blend`, this replaces what was there, clear pixels included. The two rows must not
    // overlap, as std::memcpy requires.
    if (level == 255)
        std::memcpy(to, from, static_cast<std::size_t>(count) * 4);
    else
        std::transform(from, from + count, to, [level](std::uint32_t pixel) { return scaled(pixel, level); });
}

void blendBetween(std::uint32_t* to, const std::uint32_t* upper, const std::uint32_t* lower, int count,
                  std::uint32_t shareAcross, std::uint32_t shareDown, std::uint32_t level) {
    int done = 0;
#if defined(__SSE2__)
    // The whole row lies off the pixel grid by the same fraction, so the weights are set once.
    const Wide acrossStay = _mm_set1_epi16(static_cast<short>(256 - shareAcross));
    const Wide across = _mm_set1_epi16(static_cast<short>(shareAcross));
    const Wide downStay = _mm_set1_epi16(static_cast<short>(256 - shareDown));
    const Wide down = _mm_set1_epi16(static_cast<short>(shareDown));
    for (; done + 4 <= count; done += 4) {
        const Wide topLeft = _mm_loadu_si128(reinterpret_cast<const Wide*>(upper + done));
        // The last group reads `upper[count]`, and `lower[count]` likewise, even when
        // `shareAcross` is 0, so that spare pixel must be readable.
        const Wide topRight = _mm_loadu_si128(reinterpret_cast<const Wide*>(upper + done + 1));
        const Wide bottomLeft = _mm_loadu_si128(reinterpret_cast<const Wide*>(lower + done));
        const Wide bottomRight = _mm_loadu_si128(reinterpret_cast<const Wide*>(lower + done + 1));
        if (clear(_mm_or_si128(_mm_or_si128(topLeft, topRight), _mm_or_si128(bottomLeft, bottomRight))))
            continue;
        const auto half = [&](Wide (*widen)(Wide)) {
            const Wide left = mixedWide(widen(topLeft), widen(bottomLeft), downStay, down);
            const Wide right = mixedWide(widen(topRight), widen(bottomRight), downStay, down);
            return mixedWide(left, right, acrossStay, across);
        };
        putFour(to + done, half(widened), half(widenedHigh), level);
    }
#endif
    for (; done < count; ++done) {
        const std::uint32_t pixel =
            between(upper[done], upper[done + 1], lower[done], lower[done + 1], shareAcross, shareDown);
        over(to[done], level == 255 ? pixel : scaled(pixel, level));
    }
}

#if defined(__SSE2__)
namespace {

// The four pixels about a point mixed: the left and the right pair down at once, then the two across. The pixel is in
// the low half.
Wide betweenWide(const std::uint32_t* upper, const std::uint32_t* lower, std::uint32_t shareAcross,
                 std::uint32_t shareDown) {
    // Returns products not yet summed: the left pair's in the low half, the right pair's in the
    // high. `blendWalking` adds the halves and divides by 256.
    const Wide whole = _mm_set1_epi16(256);
    const Wide down = _mm_set1_epi16(static_cast<short>(shareDown));
    const Wide sides =
        mixedWide(widened(_mm_loadl_epi64(reinterpret_cast<const Wide*>(upper))),
                  widened(_mm_loadl_epi64(reinterpret_cast<const Wide*>(lower))), _mm_sub_epi16(whole, down), down);
    const Wide across = _mm_set1_epi16(static_cast<short>(shareAcross));
    return _mm_mullo_epi16(sides, _mm_unpacklo_epi64(_mm_sub_epi16(whole, across), across));
}

} // namespace
#endif

void blendWalking(std::uint32_t* to, const std::uint32_t* image, int width, int height, int count, Walk walk,
                  std::uint32_t level) {
    // The last column and row that still have a neighbour to the right and below. Both sizes must
    // be at least 2, or these wrap round to huge numbers. As unsigned, a negative position becomes
    // huge too, so `inside` needs one comparison for each direction.
    const auto lastColumn = static_cast<unsigned>(width - 2);
    const auto lastRow = static_cast<unsigned>(height - 2);
    const auto inside = [&](const Walk& at) {
        return static_cast<unsigned>(at.across >> 16) <= lastColumn && static_cast<unsigned>(at.down >> 16) <= lastRow;
    };
    const auto first = [&](const Walk& at) {
        return image + static_cast<std::ptrdiff_t>(at.down >> 16) * width + (at.across >> 16);
    };
    const auto shares = [](const Walk& at) {
        // The top 8 of the 16 fraction bits. At `across` 163840, which is 2.5 pixels, the column
        // is 2 and the share 128.
        return std::pair{static_cast<std::uint32_t>((at.across >> 8) & 0xFF),
                         static_cast<std::uint32_t>((at.down >> 8) & 0xFF)};
    };
    const auto step = [](Walk& at) {
        at.across += at.acrossStep;
        at.down += at.downStep;
    };
    int x = 0;
#if defined(__SSE2__)
    // Two pixels at a time, where the image holds both.
    const Wide fade = _mm_set1_epi16(static_cast<short>(level));
    for (Walk next = walk; x + 2 <= count; x += 2) {
        const Walk one = walk;
        step(next);
        const Walk two = next;
        step(next);
        // Moved on before the clear pixels are skipped, so that `walk` keeps pace with `x`.
        walk = next;
        // Either point outside ends the paired loop for good. `walk` goes back to the first of the
        // two, which the plain loop below then tries one by one; a row that begins outside is
        // drawn wholly there.
        if (!inside(one) || !inside(two)) {
            walk = one;
            break;
        }
        const std::uint32_t* upperOne = first(one);
        const std::uint32_t* upperTwo = first(two);
        const Wide texels =
            _mm_or_si128(_mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const Wide*>(upperOne)),
                                            _mm_loadl_epi64(reinterpret_cast<const Wide*>(upperOne + width))),
                         _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const Wide*>(upperTwo)),
                                            _mm_loadl_epi64(reinterpret_cast<const Wide*>(upperTwo + width))));
        if (clear(texels))
            continue;
        const auto [acrossOne, downOne] = shares(one);
        const auto [acrossTwo, downTwo] = shares(two);
        const Wide weighedOne = betweenWide(upperOne, upperOne + width, acrossOne, downOne);
        const Wide weighedTwo = betweenWide(upperTwo, upperTwo + width, acrossTwo, downTwo);
        // Left products plus right products, for both points at once, leaving the first point's
        // pixel in the low half and the second's in the high.
        Wide pixels = _mm_srli_epi16(
            _mm_add_epi16(_mm_unpacklo_epi64(weighedOne, weighedTwo), _mm_unpackhi_epi64(weighedOne, weighedTwo)), 8);
        if (level != 255)
            pixels = scaledWide(pixels, fade);
        const Wide under = widened(_mm_loadl_epi64(reinterpret_cast<const Wide*>(to + x)));
        // Just the low half is stored, two pixels, so the second operand of the pack is mere
        // filler.
        _mm_storel_epi64(reinterpret_cast<Wide*>(to + x), _mm_packus_epi16(overWide(under, pixels), pixels));
    }
#endif
    for (; x < count; ++x, step(walk)) {
        // Skips the pixel but still steps, since a later point of the row may enter the image.
        if (!inside(walk))
            continue;
        const std::uint32_t* upper = first(walk);
        const std::uint32_t* lower = upper + width;
        if ((upper[0] | upper[1] | lower[0] | lower[1]) == 0)
            continue;
        const auto [shareAcross, shareDown] = shares(walk);
        const std::uint32_t pixel = between(upper[0], upper[1], lower[0], lower[1], shareAcross, shareDown);
        over(to[x], level == 255 ? pixel : scaled(pixel, level));
    }
}

Rows narrowest() {
    return {blend, blendBetween, blendWalking};
}

const Rows& widest() {
    // Set up on the first call, safely across threads, and kept for the rest of the program, so
    // the reference may be held.
    static const Rows chosen = avx2().value_or(narrowest());
    return chosen;
}

} // namespace orvane::pixels
