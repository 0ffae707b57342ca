/*
 * Declares the CYVR arrivals; extern here gives their const definitions the external linkage they
 * would otherwise lack.
 */
#pragma once

#include "paths/ArrivalRoute.h"

namespace orvane {

extern const ArrivalRoute CYVR_Arrival_26Ln;
extern const ArrivalRoute CYVR_Arrival_26Ls;
extern const ArrivalRoute CYVR_Arrival_26R;
extern const ArrivalRoute CYVR_Arrival_13n;
extern const ArrivalRoute CYVR_Arrival_13s;

} // namespace orvane
