/*
 * Declares four departure routes that all start from the same set of stands.
 */
#pragma once

#include "paths/DepartureRoute.h"

namespace orvane {

extern const DepartureRoute KLAS_Departure_01L;
extern const DepartureRoute KLAS_Departure_01R;
extern const DepartureRoute KLAS_Departure_25L;
extern const DepartureRoute KLAS_Departure_25R;

} // namespace orvane
