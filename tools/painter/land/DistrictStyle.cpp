/*
 * Holds the table of district styles and works out the one an element asks for. The named row is
 * copied, then the element's attributes are applied to the copy, so the table stays as it is for
 * the next district.
 */
#include "painter/land/DistrictStyle.h"

namespace orvane::painter {

namespace {

// The palettes must stay above `styles`, which copies them while it is initialised; objects in one
// source file are initialised in the order they are defined.
const std::vector<Colour> tiles{rgb(0xb4694a), rgb(0xa55a42), rgb(0xc07d58), rgb(0x8f5644), rgb(0xb98a6c)};
const std::vector<Colour> shingles{rgb(0x8b8580), rgb(0xa8735a), rgb(0x74757a), rgb(0xb5aa9a), rgb(0x96624f)};
const std::vector<Colour> felt{rgb(0x8f8c88), rgb(0xb8b4ac), rgb(0x6f6e70), rgb(0x9c7c6a), rgb(0xcac8c2)};
const std::vector<Colour> plaster{rgb(0xe0d7c4), rgb(0xd2c3a6), rgb(0xc9c5bc), rgb(0xe6e2d8), rgb(0xbba488)};
const std::vector<Colour> metal{rgb(0xd2d2cc), rgb(0xbcc0c0), rgb(0xc9c1ae),
                                rgb(0x93a3ad), rgb(0xdcd9d0), rgb(0xa39a90)};
const std::vector<Colour> lawns{rgb(0x6d874a), rgb(0x7d9152), rgb(0x5f7b45), rgb(0x8d9460)};
const std::vector<Colour> paving{rgb(0x99968e), rgb(0x8a8883), rgb(0xa8a397)};
const std::vector<Colour> dust{rgb(0xbfae8e), rgb(0xb0a288), rgb(0xc8b896)};

// Values follow the field order of `DistrictStyle`; after the block and lot sizes come gap, bend,
// height, greenery, pools and density.
const std::vector<DistrictStyle> styles{
    {"suburb", Pattern::Houses, {80, 34}, {4.8, 3.6}, 1.7, 7, 1.7, 0.2, 0.2, 0.96, Species::Broadleaf, shingles, lawns},
    {"terraces", Pattern::Houses, {80, 29}, {3.2, 4}, 0, 3, 2.1, 0.14, 0, 0.97, Species::Broadleaf, shingles, lawns},
    {"village", Pattern::Houses, {56, 38}, {4.8, 3.6}, 2.2, 10, 2, 0.2, 0.03, 0.78, Species::Broadleaf, tiles, lawns},
    {"blocks", Pattern::Blocks, {56, 25}, {9, 9}, 0.3, 0, 3.5, 0.2, 0, 0.93, Species::Broadleaf, felt, paving},
    {"pale", Pattern::Blocks, {48, 32}, {10, 9}, 0.7, 3, 3.2, 0.1, 0, 0.9, Species::Palm, plaster, dust},
    {"industry", Pattern::Sheds, {90, 56}, {34, 26}, 1.8, 0, 3, 0.03, 0, 0.74, Species::Broadleaf, metal, paving},
};

} // namespace

DistrictStyle styleOf(const Element& element) {
    DistrictStyle style = element.kind(styles);
    // Block and lot sizes are multiplied, so a `data-size` of 0.5 turns 80 by 34 into 40 by 17.
    // The attributes below replace the style's value outright, and fall back on it when absent.
    style.block = style.block * element.number("data-size", 1);
    style.lot = style.lot * element.number("data-lot", 1);
    style.bend = element.number("data-bend", style.bend);
    style.height = element.number("data-height", style.height);
    style.greenery = element.number("data-greenery", style.greenery);
    style.pools = element.number("data-pools", style.pools);
    style.density = element.number("data-density", style.density);
    style.trees = speciesOf(element, style.trees);
    style.roofs = element.colours("data-roofs", style.roofs);
    style.yards = element.colours("data-yards", style.yards);
    return style;
}

} // namespace orvane::painter
