/*
 * Declares the single LPMA departure route, which is for runway 23.
 */
#pragma once

#include "paths/DepartureRoute.h"

namespace orvane {

extern const DepartureRoute LPMA_Departure_23;

} // namespace orvane
