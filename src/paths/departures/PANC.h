/*
 * Declares the PANC departure routes, one for each of three runways.
 */
#pragma once

#include "paths/DepartureRoute.h"

namespace orvane {

extern const DepartureRoute PANC_Departure_24L;
extern const DepartureRoute PANC_Departure_24R;
extern const DepartureRoute PANC_Departure_32;

} // namespace orvane
