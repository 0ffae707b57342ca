/*
 * Declares four departure routes, one for each pairing of 27L or 27R with north or south stands.
 */
#pragma once

#include "paths/DepartureRoute.h"

namespace orvane {

extern const DepartureRoute EGLL_Departure_27Ln;
extern const DepartureRoute EGLL_Departure_27Ls;
extern const DepartureRoute EGLL_Departure_27Rn;
extern const DepartureRoute EGLL_Departure_27Rs;

} // namespace orvane
