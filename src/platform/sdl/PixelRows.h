#pragma once

#include <cstdint>
#include <optional>

namespace orvane::pixels {

// Premultiplied ARGB, a pixel in four bytes. A level is an opacity out of 255. A share is a fraction out of 256 of the
// way from one pixel of an image to the next, across or down.

// An image drawn a pixel to a pixel: `count` pixels of it over `to`.
void blend(std::uint32_t* to, const std::uint32_t* from, int count, std::uint32_t level);
void copy(std::uint32_t* to, const std::uint32_t* from, int count, std::uint32_t level);

// An upright image at its own scale, off whole pixels: each pixel of `to` mixes the image's pixels at `upper[i]`,
// `upper[i + 1]` and those below them at `lower`, so the image must have one pixel to spare to the right.
void blendBetween(std::uint32_t* to, const std::uint32_t* upper, const std::uint32_t* lower, int count,
                  std::uint32_t shareAcross, std::uint32_t shareDown, std::uint32_t level);

// Any other way: `count` pixels of `to`, each mixing the four pixels of the image about a point that starts at
// `across` and `down` and moves by their steps. Points are in pixels of the image, with 16 bits of fraction; those
// whose four pixels are not all in the image are left out, so its outermost pixels should be clear.
struct Walk {
    std::int32_t across;
    std::int32_t down;
    std::int32_t acrossStep;
    std::int32_t downStep;
};
void blendWalking(std::uint32_t* to, const std::uint32_t* image, int width, int height, int count, Walk walk,
                  std::uint32_t level);

// The ways of drawing that are worth widening. Each set gives the same pixels as the others.
using Blending = decltype(&blend);
using BlendingBetween = decltype(&blendBetween);
using BlendingWalking = decltype(&blendWalking);
struct Rows {
    Blending blend;
    BlendingBetween blendBetween;
    BlendingWalking blendWalking;
};

// The functions above.
Rows narrowest();
// The same with AVX2, eight pixels at a time (four where the image is walked), where the processor has it.
std::optional<Rows> avx2();
// The widest this processor can run, chosen once.
const Rows& widest();

} // namespace orvane::pixels
