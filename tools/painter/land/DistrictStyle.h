#pragma once

#include "painter/land/Trees.h"

namespace orvane::painter {

/// Houses stand along the streets; the other patterns fill each block with lots.
enum class Pattern { Houses, Blocks, Sheds };

/// What a kind of district is built of.
struct DistrictStyle {
    const char* name;
    Pattern pattern;
    /// The greatest length and width of a block.
    Point block;
    /// A house's frontage and depth, or the greatest length and width of a lot.
    Point lot;
    double gap;
    double bend;
    double height;
    double greenery;
    double pools;
    double density = 0.95;
    Species trees = Species::Broadleaf;
    std::vector<Colour> roofs;
    std::vector<Colour> yards;
};

/// The style that an element's `data-kind` names, with its other attributes applied.
DistrictStyle styleOf(const Element& element);

} // namespace orvane::painter
