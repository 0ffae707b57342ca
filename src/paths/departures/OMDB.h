/*
 * Declares the four OMDB departure routes, one for each pairing of runway and stands.
 */
#pragma once

#include "paths/DepartureRoute.h"

namespace orvane {

extern const DepartureRoute OMDB_Departure_12L_N;
extern const DepartureRoute OMDB_Departure_12L_S;
extern const DepartureRoute OMDB_Departure_12R_N;
extern const DepartureRoute OMDB_Departure_12R_S;

} // namespace orvane
