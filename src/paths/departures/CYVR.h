/*
 * Declares seven departure routes; including this header in the defining file is what gives the
 * const definitions external linkage.
 */
#pragma once

#include "paths/DepartureRoute.h"

namespace orvane {

extern const DepartureRoute CYVR_Departure_13s;
extern const DepartureRoute CYVR_Departure_13n;
extern const DepartureRoute CYVR_Departure_26Ln;
extern const DepartureRoute CYVR_Departure_26Ls;
extern const DepartureRoute CYVR_Departure_26R;
extern const DepartureRoute CYVR_Departure_31n;
extern const DepartureRoute CYVR_Departure_31s;

} // namespace orvane
