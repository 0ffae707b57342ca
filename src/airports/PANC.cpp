#include "airports/Airport.h"

namespace orvane {

const Airport PANC{
    .name = "ANCHORAGE",
    .icao = "PANC",
    .title = "Anchorage",
    .board = 6,
    .busyness = 1.3,
    .song = 8,
    .wind = Wind::east,
};

} // namespace orvane
