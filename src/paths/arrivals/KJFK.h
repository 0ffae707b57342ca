/*
 * Declares the KJFK arrivals, giving their const definitions external linkage for use elsewhere.
 */
#pragma once

#include "paths/ArrivalRoute.h"

namespace orvane {

extern const ArrivalRoute KJFK_Arrival_13L;
extern const ArrivalRoute KJFK_Arrival_13R;
extern const ArrivalRoute KJFK_Arrival_22L;
extern const ArrivalRoute KJFK_Arrival_22R;

} // namespace orvane
