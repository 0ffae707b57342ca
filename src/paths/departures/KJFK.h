/*
 * Declares five departure routes, two of which use runway 22L by different taxi paths.
 */
#pragma once

#include "paths/DepartureRoute.h"

namespace orvane {

extern const DepartureRoute KJFK_Departure_13L;
extern const DepartureRoute KJFK_Departure_13R;
extern const DepartureRoute KJFK_Departure_22L;
extern const DepartureRoute KJFK_Departure_22R;
extern const DepartureRoute KJFK_Departure_22Lfrom22R;

} // namespace orvane
