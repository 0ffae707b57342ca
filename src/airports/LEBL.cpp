#include "airports/Airport.h"

namespace orvane {

const Airport LEBL{
    .name = "BARCELONA",
    .icao = "LEBL",
    .title = "Barcelona",
    .board = 9,
    .busyness = 1.7,
    .song = 9,
    .wind = Wind::west,
};

} // namespace orvane
