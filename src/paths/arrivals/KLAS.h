/*
 * Declares the KLAS arrivals, giving their const definitions external linkage for use elsewhere.
 */
#pragma once

#include "paths/ArrivalRoute.h"

namespace orvane {

extern const ArrivalRoute KLAS_Arrival_01L;
extern const ArrivalRoute KLAS_Arrival_01R;
extern const ArrivalRoute KLAS_Arrival_25L;
extern const ArrivalRoute KLAS_Arrival_25R;

} // namespace orvane
