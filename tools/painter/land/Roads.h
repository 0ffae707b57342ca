#pragma once

#include "painter/core/Canvas.h"

namespace orvane::painter {

constexpr Colour asphalt = rgb(0x66676a);
constexpr Colour kerb = rgb(0xbdb7a9);

void paintCar(Canvas& canvas, Station place, Dice& dice);
/// Asphalt with rows of bays, most of them filled.
void paintParkedCars(Canvas& canvas, const Outline& lot, Dice& dice);

} // namespace orvane::painter
