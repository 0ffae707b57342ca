#include "airports/Airport.h"

namespace orvane {

const Airport KSFO{
    .name = "SAN FRANCISCO",
    .icao = "KSFO",
    .title = "San Francisco",
    .board = 4,
    .busyness = 1.65,
    .song = 6,
    .wind = Wind::east,
};

} // namespace orvane
