#include "airports/Airport.h"

namespace orvane {

const Airport EGLL{
    .name = "HEATHROW",
    .icao = "EGLL",
    .title = "Heathrow",
    .board = 7,
    .busyness = 1.3,
    .song = 4,
    .wind = Wind::east,
};

} // namespace orvane
