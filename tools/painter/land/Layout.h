#pragma once

#include "painter/core/Element.h"

namespace orvane::painter {

/// Convex pieces of land and the lines that were cut between them.
struct Division {
    Shape parcels;
    Shape cuts;
};

/// How land is cut up: parcels at most `length` along `angle` and `width` across it, cuts askew by up to `skew`.
struct Grain {
    double angle;
    double length;
    double width;
    double skew = 0;
};

Division divide(const Outline& convex, const Grain& grain, Dice& dice);
/// A rectangle at `angle` that holds all of `shape`.
Outline frameAround(const Shape& shape, double angle);
/// The middle and the direction of an outline's longest side.
Station longestSide(const Outline& outline);
/// Parallel lines `spacing` apart that cover `shape`.
Shape hatching(const Shape& shape, double angle, double spacing);
/// Points about `spacing` apart, strewn over the part of `shape` that is on the playfield.
std::vector<Point> scatter(const Shape& shape, double spacing, Dice& dice);
/// The area that a line of this width covers.
Outline ribbon(const Outline& line, double width);
/// An uneven round patch.
Outline blob(Point centre, double radius, Dice& dice);

} // namespace orvane::painter
