/*
 * Declares the PHNL departure routes: one each for 04L, 04R and 08L, two for 08R.
 */
#pragma once

#include "paths/DepartureRoute.h"

namespace orvane {

extern const DepartureRoute PHNL_Departure_04L;
extern const DepartureRoute PHNL_Departure_04R;
extern const DepartureRoute PHNL_Departure_08L;
extern const DepartureRoute PHNL_Departure_08R;
extern const DepartureRoute PHNL_Departure_08R2;

} // namespace orvane
