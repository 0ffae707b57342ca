/*
 * Declares the LEBL departure routes, two for each runway: `_n` starts at the top right apron,
 * `_s` at the bottom right.
 */
#pragma once

#include "paths/DepartureRoute.h"

namespace orvane {

extern const DepartureRoute LEBL_Departure_02_n;
extern const DepartureRoute LEBL_Departure_02_s;
extern const DepartureRoute LEBL_Departure_07L_n;
extern const DepartureRoute LEBL_Departure_07L_s;
extern const DepartureRoute LEBL_Departure_07R_n;
extern const DepartureRoute LEBL_Departure_07R_s;

} // namespace orvane
