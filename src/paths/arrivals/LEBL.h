/*
 * Declares six arrival routes; extern gives each const object external linkage, so other source
 * files can use it.
 */
#pragma once

#include "paths/ArrivalRoute.h"

namespace orvane {

extern const ArrivalRoute LEBL_Arrival_02_n;
extern const ArrivalRoute LEBL_Arrival_02_s;
extern const ArrivalRoute LEBL_Arrival_07L_n;
extern const ArrivalRoute LEBL_Arrival_07L_s;
extern const ArrivalRoute LEBL_Arrival_07R_n;
extern const ArrivalRoute LEBL_Arrival_07R_s;

} // namespace orvane
