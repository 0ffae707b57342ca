/*
 * Declares the LSZH departure routes: two each for runways 28 and 32, and one for 34.
 */
#pragma once

#include "paths/DepartureRoute.h"

namespace orvane {

extern const DepartureRoute LSZH_Departure_28n;
extern const DepartureRoute LSZH_Departure_28s;
extern const DepartureRoute LSZH_Departure_32n;
extern const DepartureRoute LSZH_Departure_32s;
extern const DepartureRoute LSZH_Departure_34n;

} // namespace orvane
