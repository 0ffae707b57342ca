#include "airports/Airport.h"

namespace orvane {

const Airport PHNL{
    .name = "HONOLULU",
    .icao = "PHNL",
    .title = "Honolulu",
    .board = 2,
    .busyness = 1.98,
    .song = 3,
    .wind = Wind::west,
};

} // namespace orvane
