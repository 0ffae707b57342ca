#include "airports/Airport.h"

namespace orvane {

const Airport OMDB{
    .name = "DUBAI",
    .icao = "OMDB",
    .title = "Dubai",
    .board = 10,
    .busyness = 1.7,
    .song = 4,
    .wind = Wind::west,
};

} // namespace orvane
