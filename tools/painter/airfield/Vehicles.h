/*
 * Lets painters put a single vehicle at a chosen place and heading.
 */
#pragma once

#include "painter/core/Canvas.h"

namespace orvane::painter {

// The values index `builds`, so their order is that of its rows.
enum class Vehicle { tug, baggageTrain, catering, bowser, bus, lorry, fireEngine, container };

void paintVehicle(Canvas& canvas, Vehicle vehicle, Station place, Dice& dice);

} // namespace orvane::painter
