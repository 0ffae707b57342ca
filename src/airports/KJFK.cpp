#include "airports/Airport.h"

namespace orvane {

const Airport KJFK{
    .name = "NEW YORK JFK",
    .icao = "KJFK",
    .title = "New York JFK",
    .board = 5,
    .busyness = 1.65,
    .song = 7,
    .wind = Wind::west,
};

} // namespace orvane
