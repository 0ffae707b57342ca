/*
 * Declares the EGLL arrivals, giving their const definitions external linkage for use elsewhere.
 */
#pragma once

#include "paths/ArrivalRoute.h"

namespace orvane {

extern const ArrivalRoute EGLL_Arrival_27L;
extern const ArrivalRoute EGLL_Arrival_27Lover;
extern const ArrivalRoute EGLL_Arrival_27R;
extern const ArrivalRoute EGLL_Arrival_27Rover;

} // namespace orvane
