/*
 * Declares three arrival routes, all of which end at the same stands.
 */
#pragma once

#include "paths/ArrivalRoute.h"

namespace orvane {

extern const ArrivalRoute PANC_Arrival_24L;
extern const ArrivalRoute PANC_Arrival_24R;
extern const ArrivalRoute PANC_Arrival_32;

} // namespace orvane
