/*
 * Declares six departure routes; the last letter, e or w, matches the side of the stands used.
 */
#pragma once

#include "paths/DepartureRoute.h"

namespace orvane {

extern const DepartureRoute EHAM_Departure_04e;
extern const DepartureRoute EHAM_Departure_06w;
extern const DepartureRoute EHAM_Departure_09w;
extern const DepartureRoute EHAM_Departure_36Lw;
extern const DepartureRoute EHAM_Departure_36Re;
extern const DepartureRoute EHAM_Departure_36Rw;

} // namespace orvane
