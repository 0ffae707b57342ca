/*
 * Declares the KSFO arrivals, giving their const definitions external linkage for use elsewhere.
 */
#pragma once

#include "paths/ArrivalRoute.h"

namespace orvane {

extern const ArrivalRoute KSFO_Arrival_01L;
extern const ArrivalRoute KSFO_Arrival_01R;
extern const ArrivalRoute KSFO_Arrival_28L;
extern const ArrivalRoute KSFO_Arrival_28R;

} // namespace orvane
