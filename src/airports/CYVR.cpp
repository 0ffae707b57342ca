#include "airports/Airport.h"

namespace orvane {

const Airport CYVR{
    .name = "VANCOUVER",
    .icao = "CYVR",
    .title = "Vancouver",
    .board = 3,
    .busyness = 1.69,
    .song = 5,
    .wind = Wind::east,
};

} // namespace orvane
