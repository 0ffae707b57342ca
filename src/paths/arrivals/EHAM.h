/*
 * Declares the EHAM arrivals; a cpp file defining them must include this, or its const objects
 * stay internal.
 */
#pragma once

#include "paths/ArrivalRoute.h"

namespace orvane {

extern const ArrivalRoute EHAM_Arrival_04e;
extern const ArrivalRoute EHAM_Arrival_04w;
extern const ArrivalRoute EHAM_Arrival_06w;
extern const ArrivalRoute EHAM_Arrival_09w;
extern const ArrivalRoute EHAM_Arrival_36Lw;
extern const ArrivalRoute EHAM_Arrival_36Rw;

} // namespace orvane
