/*
 * Declares four arrival routes, a north and a south one for each parallel runway.
 */
#pragma once

#include "paths/ArrivalRoute.h"

namespace orvane {

extern const ArrivalRoute OMDB_Arrival_12L_N;
extern const ArrivalRoute OMDB_Arrival_12L_S;
extern const ArrivalRoute OMDB_Arrival_12R_N;
extern const ArrivalRoute OMDB_Arrival_12R_S;

} // namespace orvane
