/*
 * Declares the seven KSFO departure routes as constants with external linkage, so that each user
 * refers to the same object.
 */
#pragma once

#include "paths/DepartureRoute.h"

namespace orvane {

extern const DepartureRoute KSFO_Departure_01L;
extern const DepartureRoute KSFO_Departure_01R;
extern const DepartureRoute KSFO_Departure_01R2;
extern const DepartureRoute KSFO_Departure_28L;
extern const DepartureRoute KSFO_Departure_28L3;
extern const DepartureRoute KSFO_Departure_28R;
extern const DepartureRoute KSFO_Departure_28R2;

} // namespace orvane
