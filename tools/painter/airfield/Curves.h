#pragma once

#include "painter/core/Sheet.h"

namespace orvane::painter {

/// The edges of what is drawn on `mask`: clockwise around solids, anticlockwise around holes.
Shape contours(const Sheet& mask);
/// The fewest corners that stay within `tolerance` of the line.
Outline simplified(const Outline& line, double tolerance);
/// The line with each corner eased into a curve that begins up to `reach` before it.
Outline rounded(const Outline& line, double reach);
/// A curve from `from` to `to` that cuts the corner between them.
Outline bend(Point from, Point corner, Point to);
Point nearestOnSide(Point from, Point a, Point b);
/// The nearest place on any of the outlines; a far one if there are none.
Station nearestOn(const Shape& shape, Point from);

} // namespace orvane::painter
