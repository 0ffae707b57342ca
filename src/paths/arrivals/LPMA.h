/*
 * Declares two arrivals for runway 23; the second taxis back along it.
 */
#pragma once

#include "paths/ArrivalRoute.h"

namespace orvane {

extern const ArrivalRoute LPMA_Arrival_23;
extern const ArrivalRoute LPMA_Arrival_23_bt;

} // namespace orvane
