#pragma once

#include "painter/core/Noise.h"
#include "painter/core/Outline.h"

namespace orvane::painter {

/// A tidal creek from its mouth inward, with its width at each point of its course.
struct Creek {
    std::vector<Point> course;
    std::vector<double> widths;
};

/// How the creeks of a marsh are grown: mouths about `spacing` apart along the shore, the widest `width` across.
struct CreekGrowth {
    double spacing;
    double width;
};

/// Creeks that run in from the shore of `marsh` and branch as they narrow, each keeping clear of the others.
std::vector<Creek> growCreeks(const Shape& marsh, const CreekGrowth& growth, Dice& dice);
/// The water a creek covers, flared at its mouth.
Outline creekBed(const Creek& creek);

} // namespace orvane::painter
