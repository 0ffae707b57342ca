#include "airports/Airport.h"

namespace orvane {

const Airport LSZH{
    .name = "ZURICH",
    .icao = "LSZH",
    .title = "Zurich",
    .board = 12,
    .busyness = 1.5,
    .song = 6,
    .wind = Wind::east,
};

} // namespace orvane
