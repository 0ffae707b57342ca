#pragma once

#include "painter/core/Outline.h"

namespace orvane::painter {

/// Straightens `tracks` and gives the stretches that part from the `given` lines and from one another, each running
/// smoothly into the line that it leaves or joins.
Shape centreLines(const Shape& tracks, const Shape& given);
/// The curves by which each of `lines` turns into whatever it ends on, one of the others or a runway's axis.
Shape turnouts(const Shape& lines, const Shape& runways);

} // namespace orvane::painter
