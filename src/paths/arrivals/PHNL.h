/*
 * Declares four arrival routes, two for the 04 runways and two for 08.
 */
#pragma once

#include "paths/ArrivalRoute.h"

namespace orvane {

extern const ArrivalRoute PHNL_Arrival_04L;
extern const ArrivalRoute PHNL_Arrival_04R;
extern const ArrivalRoute PHNL_Arrival_08L;
extern const ArrivalRoute PHNL_Arrival_08R;

} // namespace orvane
