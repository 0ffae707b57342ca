#pragma once

#include "painter/core/Canvas.h"

namespace orvane::painter {

/// Where the top of something one unit high appears.
constexpr Point lean{0.13, -0.3};

/// A hipped roof over a four-cornered footprint.
void paintPitchedRoof(Canvas& canvas, const Outline& footprint, Colour colour);
/// A flat roof with a parapet and plant on it.
void paintFlatRoof(Canvas& canvas, const Outline& footprint, Colour colour, Dice& dice);
/// A low-pitched metal roof with ribs and skylights.
void paintShedRoof(Canvas& canvas, const Outline& footprint, Colour colour);
/// Paints the walls of a tall building that lean into view, and gives the outline of its roof.
Outline paintWalls(Canvas& canvas, const Outline& footprint, double height, Colour colour);

} // namespace orvane::painter
