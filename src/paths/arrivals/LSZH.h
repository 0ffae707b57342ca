/*
 * Declares one arrival route for runway 28 and two each for 32 and 34.
 */
#pragma once

#include "paths/ArrivalRoute.h"

namespace orvane {

extern const ArrivalRoute LSZH_Arrival_28s;
extern const ArrivalRoute LSZH_Arrival_32n;
extern const ArrivalRoute LSZH_Arrival_32s;
extern const ArrivalRoute LSZH_Arrival_34n;
extern const ArrivalRoute LSZH_Arrival_34s;

} // namespace orvane
